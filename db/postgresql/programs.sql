-- The server programs of the host's schema for PostgreSQL. The session's state (current company,
-- connected user, a fixed server clock) lives in custom settings of the session ("vanto.*"), so
-- it belongs to the connection as a package's state does, and a rolled-back transaction takes
-- back what it set, as on the SQLite backend.

CREATE SCHEMA IF NOT EXISTS VANTO;
CREATE SCHEMA IF NOT EXISTS VANTO_FIN;
CREATE SCHEMA IF NOT EXISTS VANTO_FIS;

-- The server clock, to the second; "vanto.sysdate" fixes it for the demo and the tests.
CREATE OR REPLACE FUNCTION VANTO.SYSDATE() RETURNS TIMESTAMP(0) LANGUAGE sql VOLATILE AS $$
    SELECT COALESCE(CAST(NULLIF(current_setting('vanto.sysdate', true), '') AS TIMESTAMP(0)),
                    CAST(date_trunc('second', clock_timestamp()) AS TIMESTAMP(0)))
$$;

CREATE OR REPLACE FUNCTION VANTO.GET_EMPRESA() RETURNS BIGINT LANGUAGE sql STABLE AS $$
    SELECT CAST(NULLIF(current_setting('vanto.empresa', true), '') AS BIGINT)
$$;

CREATE OR REPLACE FUNCTION VANTO.CONNECTED_USER() RETURNS VARCHAR LANGUAGE sql STABLE AS $$
    SELECT COALESCE(current_setting('vanto.user', true), '')
$$;

-- The user-facing text of a raw error: the longest message pattern it contains, else the raw
-- text itself (a user is better served by the technical text than by nothing).
CREATE OR REPLACE FUNCTION VANTO.MENSAGEM_ERRO(RAW TEXT) RETURNS TEXT LANGUAGE plpgsql STABLE AS $$
DECLARE
    message TEXT;
BEGIN
    SELECT M.MENSAGEM INTO message
      FROM VANTO.MENSAGEM_ERRO M
     WHERE strpos(RAW, M.PADRAO) > 0
     ORDER BY length(M.PADRAO) DESC
     LIMIT 1;
    RETURN COALESCE(message, RAW);
END
$$;

CREATE OR REPLACE FUNCTION VANTO.PERMISSAO_EMPRESA(EMPRESA BIGINT) RETURNS INTEGER
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN CASE WHEN EXISTS (SELECT 1 FROM VANTO.USUARIO_EMPRESA U
                              WHERE UPPER(U.USUARIO) = UPPER(VANTO.CONNECTED_USER())
                                AND U.CODIGO_EMPRESA = EMPRESA) THEN 1 ELSE 0 END;
END
$$;

-- A title's open amount: what is still to pay, 0 once it is settled.
CREATE OR REPLACE FUNCTION VANTO_FIN.VALOR_ABERTO(TITULO BIGINT) RETURNS NUMERIC
LANGUAGE plpgsql STABLE AS $$
DECLARE
    amount NUMERIC;
BEGIN
    SELECT S.VALOR_ABERTO INTO amount FROM VANTO_FIN.V_TITULO_PAGAR_SALDO S
     WHERE S.SEQUENCIAL_TITULO_PAGAR = TITULO;
    RETURN amount;
END
$$;

-- The titles a cheque movement paid, as the receipt lists them: their numbers, in key order.
CREATE OR REPLACE FUNCTION VANTO_FIN.F_TITULOS_PAGOS_CHEQUE(MOVIMENTO BIGINT) RETURNS TEXT
LANGUAGE plpgsql STABLE AS $$
DECLARE
    titles TEXT;
BEGIN
    SELECT string_agg(T.NUMERO_TITULO, ', ' ORDER BY T.SEQUENCIAL_TITULO_PAGAR) INTO titles
      FROM VANTO_FIN.PAGAMENTO_TITULO PT
      JOIN VANTO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PT.SEQUENCIAL_TITULO_PAGAR
     WHERE PT.SEQUENCIAL_MOVIMENTO_BANCARIO = MOVIMENTO;
    RETURN COALESCE(titles, '');
END
$$;
