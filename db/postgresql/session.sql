-- Session-private scratch tables, as temporary tables of the connection: rows one session writes
-- are seen by that session's later statements and by no other session. The statements name them
-- VANTO.CLAUSULA_IN and VANTO.VANTO_SESSION; the dialect maps those to these. See
-- db/sqlite/session.sql for what each holds.
CREATE TEMP TABLE IF NOT EXISTS CLAUSULA_IN (
    CHAVE    BIGINT NOT NULL,
    NUMERO   NUMERIC(22,6),
    DATA     DATE,
    CARACTER VARCHAR(4000)
);
CREATE INDEX IF NOT EXISTS IX_CLAUSULA_IN_CHAVE ON CLAUSULA_IN (CHAVE, NUMERO);

CREATE TEMP TABLE IF NOT EXISTS VANTO_SESSION (
    NAME    VARCHAR(128) NOT NULL,
    C_VALUE VARCHAR(4000),
    N_VALUE NUMERIC(22,6)
);

CREATE TEMP TABLE IF NOT EXISTS WORK_CHEQUE_TELA (
    ID_TELA                       BIGINT        NOT NULL,
    DOCUMENTO                     VARCHAR(10)   NOT NULL,
    NOMINAL                       VARCHAR(40),
    VALOR                         NUMERIC(12,2) NOT NULL,
    IMPRIME                       NUMERIC(1),
    RECIBO                        NUMERIC(1),
    SEQUENCIAL_MOVIMENTO_BANCARIO BIGINT        NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE     BIGINT        NOT NULL,
    DATA                          DATE
);
CREATE INDEX IF NOT EXISTS AK_WORK_CHEQUE_TELA_DOCUMENTO ON WORK_CHEQUE_TELA (ID_TELA, DOCUMENTO);
