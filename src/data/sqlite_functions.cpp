#include "data/sqlite_functions.h"

#include <QDateTime>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace vanto::data {

namespace {

// Runs a one-value query on the connection the function was called on. Server programs read the
// schema like the Oracle package bodies did; SQLite allows reading from inside a function.
struct Scalar {
    bool ok = false;
    std::optional<std::string> text;
    std::string error;
};

Scalar QueryScalar(sqlite3* db, const char* sql, const std::vector<std::string>& arguments) {
    Scalar result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        result.error = sqlite3_errmsg(db);
        return result;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        sqlite3_bind_text(statement, static_cast<int>(i + 1), arguments[i].c_str(), -1,
                          SQLITE_TRANSIENT);
    }
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        result.ok = true;
        if (sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            result.text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
    } else if (step == SQLITE_DONE) {
        result.ok = true;
    } else {
        result.error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return result;
}

std::optional<std::string> SessionState(sqlite3* db, const char* name) {
    const Scalar value =
        QueryScalar(db, "SELECT VALUE FROM temp.\"VANTO.SESSION_STATE\" WHERE NAME = ?", {name});
    return value.text;
}

std::string ArgumentText(sqlite3_value* value) {
    const unsigned char* text = sqlite3_value_text(value);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

void ResultText(sqlite3_context* context, const std::string& text) {
    sqlite3_result_text(context, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Sysdate(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3* db = sqlite3_context_db_handle(context);
    if (const auto fixed = SessionState(db, "SYSDATE"); fixed && !fixed->empty()) {
        ResultText(context, *fixed);
        return;
    }
    ResultText(
        context,
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
}

void NextVal(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3* db = sqlite3_context_db_handle(context);
    const std::string name = ArgumentText(argv[0]);
    Scalar bumped = QueryScalar(db,
                                "UPDATE \"VANTO.SEQUENCES\" SET LAST_VALUE = LAST_VALUE + 1 "
                                "WHERE UPPER(NAME) = UPPER(?) RETURNING LAST_VALUE",
                                {name});
    if (!bumped.ok) {
        sqlite3_result_error(context, bumped.error.c_str(), -1);
    } else if (!bumped.text) {
        const std::string message = "sequence " + name + " does not exist";
        sqlite3_result_error(context, message.c_str(), -1);
    } else {
        sqlite3_result_int64(context, std::stoll(*bumped.text));
    }
}

void GetEmpresa(sqlite3_context* context, int, sqlite3_value**) {
    const auto company = SessionState(sqlite3_context_db_handle(context), "EMPRESA");
    if (company && !company->empty()) {
        sqlite3_result_int64(context, std::stoll(*company));
    } else {
        sqlite3_result_null(context);
    }
}

// The user-facing text of a raw error: the first message pattern it contains, else the raw text
// itself (a user is better served by the technical text than by nothing).
void MensagemErro(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3* db = sqlite3_context_db_handle(context);
    const std::string raw = ArgumentText(argv[0]);
    const Scalar found = QueryScalar(db,
                                     "SELECT MENSAGEM FROM \"VANTO.MENSAGEM_ERRO\" "
                                     "WHERE INSTR(?, PADRAO) > 0 ORDER BY LENGTH(PADRAO) DESC "
                                     "LIMIT 1",
                                     {raw});
    ResultText(context, found.text ? *found.text : raw);
}

void PermissaoEmpresa(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3* db = sqlite3_context_db_handle(context);
    const auto user = SessionState(db, "USER");
    const Scalar allowed = QueryScalar(db,
                                       "SELECT 1 FROM \"VANTO.USUARIO_EMPRESA\" "
                                       "WHERE UPPER(USUARIO) = UPPER(?) AND CODIGO_EMPRESA = ?",
                                       {user.value_or(std::string()), ArgumentText(argv[0])});
    if (!allowed.ok) {
        sqlite3_result_error(context, allowed.error.c_str(), -1);
    } else {
        sqlite3_result_int(context, allowed.text ? 1 : 0);
    }
}

// A title's open amount: what is still to pay, 0 once it is settled. The view goes to the title
// by its key and sums only that title's payments.
// The statement is prepared per call: the plug-in registers this function on the host's own
// connection and may be unloaded before the host closes it, so nothing of this code may be left
// to run when the connection closes (a destructor or a close hook would jump into unloaded code).
void ValorAberto(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT VALOR_ABERTO FROM \"VANTO_FIN.V_TITULO_PAGAR_SALDO\" "
                           "WHERE SEQUENCIAL_TITULO_PAGAR = ?",
                           -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        return;
    }
    sqlite3_bind_value(statement, 1, argv[0]);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        sqlite3_result_value(context, sqlite3_column_value(statement, 0));
    } else if (step == SQLITE_DONE) {
        sqlite3_result_null(context);
    } else {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
    }
    sqlite3_finalize(statement);
}

// The titles a cheque movement paid, as the receipt lists them: their numbers, in key order.
void TitulosPagosCheque(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3* db = sqlite3_context_db_handle(context);
    const Scalar titles = QueryScalar(
        db,
        "SELECT GROUP_CONCAT(NUMERO_TITULO, ', ') FROM (SELECT T.NUMERO_TITULO "
        "FROM \"VANTO_FIN.PAGAMENTO_TITULO\" PT JOIN \"VANTO_FIN.TITULO_PAGAR\" T "
        "ON T.SEQUENCIAL_TITULO_PAGAR = PT.SEQUENCIAL_TITULO_PAGAR "
        "WHERE PT.SEQUENCIAL_MOVIMENTO_BANCARIO = ? ORDER BY T.SEQUENCIAL_TITULO_PAGAR)",
        {ArgumentText(argv[0])});
    if (!titles.ok) {
        sqlite3_result_error(context, titles.error.c_str(), -1);
    } else {
        ResultText(context, titles.text.value_or(std::string()));
    }
}

void ConnectedUser(sqlite3_context* context, int, sqlite3_value**) {
    const auto user = SessionState(sqlite3_context_db_handle(context), "USER");
    ResultText(context, user.value_or(std::string()));
}

void Register(sqlite3* db, const char* name, int arguments,
              void (*function)(sqlite3_context*, int, sqlite3_value**), bool deterministic) {
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, arguments, flags, nullptr, function, nullptr, nullptr,
                               nullptr);
}

} // namespace

void RegisterSqliteFunctions(sqlite3* db) {
    Register(db, "SYSDATE", 0, Sysdate, false);
    Register(db, "NEXTVAL", 1, NextVal, false);
    Register(db, "Get_Empresa", 0, GetEmpresa, false);
    Register(db, "mensagem_erro", 1, MensagemErro, false);
    Register(db, "permissao_empresa", 1, PermissaoEmpresa, false);
    Register(db, "CONNECTED_USER", 0, ConnectedUser, false);
    Register(db, "VALOR_ABERTO", 1, ValorAberto, false);
    Register(db, "F_TITULOS_PAGOS_CHEQUE", 1, TitulosPagosCheque, false);
}

} // namespace vanto::data
