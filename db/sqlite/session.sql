-- Session-private scratch tables. Each connection creates its own (as temporary tables): rows
-- one session writes are seen by that session's later statements and by no other session.
-- Owner-qualified names map as in schema.sql.

-- Numbered key lists used as IN-clause sub-selects: the rows under one CHAVE form one list.
-- A value goes to NUMERO, DATA or CARACTER by its type. Keys in use: 0 outgoing invoices to print
-- as duplicatas, 1 payments covered by a return file, 2 title items of a return file or
-- receivable titles to print as duplicatas, 3 transfer items of a return file, 4 cheque movements
-- of the issued-cheque list and the receipts. NUMERO holds
-- 14-digit keys without loss.
CREATE TEMP TABLE IF NOT EXISTS VANTO.CLAUSULA_IN (
    CHAVE    INTEGER NOT NULL,
    NUMERO   NUMERIC(22,6),
    DATA     DATE,
    CARACTER VARCHAR(4000)
);
CREATE INDEX IF NOT EXISTS temp.IX_CLAUSULA_IN_CHAVE ON VANTO.CLAUSULA_IN (CHAVE, NUMERO);

-- Session hand-over: the host writes its session parameters here before it hands the session
-- to the plug-in, one row per parameter, NAME prefixed with '*BDE*' and ordered by N_VALUE; the
-- plug-in reads and deletes them.
CREATE TEMP TABLE IF NOT EXISTS VANTO.VANTO_SESSION (
    NAME    VARCHAR(128) NOT NULL,
    C_VALUE VARCHAR(4000),
    N_VALUE NUMERIC(22,6)
);

-- The cheque screens' work lists: each screen keeps its rows under its own ID_TELA, so two
-- screens never see each other's list, and keeping the list never commits the host's work. Not
-- named WORK_CHEQUE, so that it never hides a user's table of that name.
CREATE TEMP TABLE IF NOT EXISTS WORK_CHEQUE_TELA (
    ID_TELA                       INTEGER       NOT NULL,
    DOCUMENTO                     VARCHAR(10)   NOT NULL,
    NOMINAL                       VARCHAR(40),
    VALOR                         NUMERIC(12,2) NOT NULL,
    IMPRIME                       NUMERIC(1),
    RECIBO                        NUMERIC(1),
    SEQUENCIAL_MOVIMENTO_BANCARIO INTEGER       NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE     INTEGER       NOT NULL,
    DATA                          DATE
);
CREATE INDEX IF NOT EXISTS temp.AK_WORK_CHEQUE_TELA_DOCUMENTO ON WORK_CHEQUE_TELA (ID_TELA, DOCUMENTO);
