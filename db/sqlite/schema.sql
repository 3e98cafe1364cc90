-- Schema of the host database as the plug-in sees it, for the embedded SQLite backend.
--
-- Objects carry their owner as the statements of the plug-in write them (VANTO_FIN.BANCO).
-- The SQLite dialect keeps everything in one database file and maps such a name to one quoted
-- identifier with the dot inside ("VANTO_FIN.BANCO"); the same mapping is applied to this file
-- before it is executed.
--
-- Types are the ones SQLite and PostgreSQL both read. DATE columns hold ISO text 'YYYY-MM-DD',
-- TIMESTAMP columns 'YYYY-MM-DD HH:MM:SS'. Money and quantities are NUMERIC(p,s). The views at
-- the end use SQLite's date functions so that they can be tried in the sqlite3 shell.
--
-- Session-private scratch tables (key lists, session hand-over) are created per connection and
-- live in session.sql, the cheque screens' work table WORK_CHEQUE_TELA among them.

-- ---------------------------------------------------------------------------------------------
-- System tables
-- ---------------------------------------------------------------------------------------------

-- One-row table for selecting server values and sequence numbers.
CREATE TABLE DUAL (DUMMY VARCHAR(1));
INSERT INTO DUAL VALUES ('X');

-- Sequences. SQLite has none: NEXTVAL adds one to LAST_VALUE of the sequence's row and returns
-- it. Bank movement numbers (return settlement), cancellation history keys (cancellation of
-- remitted titles). The names are written in two pieces because the owner-name mapping rewrites
-- owner.name wherever it stands, string literals included; the stored value is the plain name.
CREATE TABLE VANTO.SEQUENCES (
    NAME       VARCHAR(128) NOT NULL PRIMARY KEY,
    LAST_VALUE BIGINT       NOT NULL DEFAULT 0
);
INSERT INTO VANTO.SEQUENCES (NAME, LAST_VALUE) VALUES ('VANTO_FIN' || '.SQ_MOVIMENTO_BANCARIO', 0);
INSERT INTO VANTO.SEQUENCES (NAME, LAST_VALUE) VALUES ('VANTO_FIN' || '.SQ_HISTORICO_CANC_PAGFOR', 0);

-- System-wide settings, one column per setting, at most one row (an empty table reads as Null
-- for every setting). VALIDAR_CNPJ_CPF: remittance runs check the supplier's CNPJ/CPF when 1.
-- OBRIGATORIO_BANCO_PAGAR: cheque receipts list only titles that name a bank when 1.
-- CODIGO_COOPERATIVA: invoice slips print the invoice line when above 0.
-- IMPRESSAO_VENCIMENTO_FAT: 'O' makes duplicatas print the original due date.
CREATE TABLE VANTO.CONFIG_VANTO (
    ID                       INTEGER NOT NULL DEFAULT 1 PRIMARY KEY CHECK (ID = 1),
    VALIDAR_CNPJ_CPF         INTEGER DEFAULT 0,
    OBRIGATORIO_BANCO_PAGAR  INTEGER DEFAULT 0,
    CODIGO_COOPERATIVA       INTEGER,
    IMPRESSAO_VENCIMENTO_FAT CHAR(1)
);

-- Installation parameters; the smallest NAME is the installation name printed in the return
-- listing's header.
CREATE TABLE VANTO.PARAMETERS (
    NAME  VARCHAR(100) NOT NULL PRIMARY KEY,
    VALUE VARCHAR(4000)
);

-- User-facing texts for raw database errors, read by the error dialog. PADRAO is a LIKE pattern
-- tried against the raw error text; the first matching row by ID gives the message. Without a
-- match the raw text is shown.
CREATE TABLE VANTO.MENSAGEM_ERRO (
    ID       INTEGER       NOT NULL PRIMARY KEY,
    PADRAO   VARCHAR(400)  NOT NULL,
    MENSAGEM VARCHAR(4000) NOT NULL
);

-- Companies each database user may work with (company lists of the cancellation screen).
CREATE TABLE VANTO.USUARIO_EMPRESA (
    USUARIO        VARCHAR(128) NOT NULL,
    CODIGO_EMPRESA INTEGER      NOT NULL,
    PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
);

-- ---------------------------------------------------------------------------------------------
-- Companies, accounting, customers and sales (VANTO_FIS)
-- ---------------------------------------------------------------------------------------------

-- Ledger accounts: descriptions of the surcharge and discount accounts on cheque receipts,
-- accounts of suppliers and customers on the issued-cheque list.
CREATE TABLE VANTO_FIS.CONTA_CONTABIL (
    CODIGO_CONTA_CONTABIL INTEGER      NOT NULL PRIMARY KEY,
    CLASSIFICACAO         VARCHAR(30),
    DESCRICAO             VARCHAR(100) NOT NULL
);

-- Companies of the group: paying company of remittances, destination company of own-account
-- transfers, report logo, cheque place, settlement ledger accounts (0 = not set).
CREATE TABLE VANTO_FIS.EMPRESA (
    CODIGO_EMPRESA     INTEGER      NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL       VARCHAR(100) NOT NULL,
    TIPO_PESSOA        CHAR(1)      NOT NULL DEFAULT 'J',
    CGC                VARCHAR(20),
    INSCRICAO_ESTADUAL VARCHAR(20),
    ENDERECO           VARCHAR(100),
    NUMERO             VARCHAR(10),
    BAIRRO             VARCHAR(60),
    CIDADE             VARCHAR(60),
    UF                 CHAR(2),
    CEP                VARCHAR(9),
    LOGOTIPO           BLOB,
    CODIGO_DESPESA     INTEGER      NOT NULL DEFAULT 0,
    CODIGO_MULTA       INTEGER      NOT NULL DEFAULT 0,
    CODIGO_MORA_DIARIA INTEGER      NOT NULL DEFAULT 0,
    CODIGO_DESCONTO    INTEGER      NOT NULL DEFAULT 0
);

-- Online accounting inconsistencies behind an error, listed and cleared by the error dialog.
CREATE TABLE VANTO_FIS.INCONSISTENCIA_CONTABILIZACAO (
    CODIGO_EMPRESA INTEGER,
    DATA           DATE,
    CHAVE          VARCHAR(60),
    TIPO           VARCHAR(30),
    DOCUMENTO      VARCHAR(60),
    DESCRICAO_ERRO VARCHAR(4000)
);

-- Cities of customers (duplicatas print the city as DESCRICAO).
CREATE TABLE VANTO_FIS.CIDADE (
    CODIGO_CIDADE INTEGER     NOT NULL PRIMARY KEY,
    DESCRICAO     VARCHAR(60) NOT NULL,
    UF            CHAR(2)     NOT NULL
);

-- Sales representatives named on slips and duplicatas.
CREATE TABLE VANTO_FIS.REPRESENTANTE (
    CODIGO_REPRESENTANTE INTEGER     NOT NULL PRIMARY KEY,
    NOME                 VARCHAR(60) NOT NULL
);

-- Customers: payers of bank slips and duplicatas, with their billing address.
CREATE TABLE VANTO_FIS.CLIENTE (
    CODIGO_CLIENTE          INTEGER      NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL            VARCHAR(100) NOT NULL,
    TIPO_PESSOA             CHAR(1)      NOT NULL DEFAULT 'J',
    CGC                     VARCHAR(20),
    INSCRICAO_ESTADUAL      VARCHAR(20),
    ENDERECO                VARCHAR(100),
    NUMERO                  VARCHAR(10),
    BAIRRO                  VARCHAR(60),
    CEP                     VARCHAR(9),
    CODIGO_CIDADE           INTEGER REFERENCES VANTO_FIS.CIDADE (CODIGO_CIDADE),
    ENDERECO_COBRANCA       VARCHAR(100),
    NUMERO_COBRANCA         VARCHAR(10),
    BAIRRO_COBRANCA         VARCHAR(60),
    CEP_COBRANCA            VARCHAR(9),
    CODIGO_CIDADE_COBRANCA  INTEGER REFERENCES VANTO_FIS.CIDADE (CODIGO_CIDADE),
    CODIGO_CONTA_CONTABIL   INTEGER
);

-- Outgoing invoices whose receivables are printed as duplicatas; SEQUENCIAL_ROMANEIO groups the
-- invoices of one shipping list.
CREATE TABLE VANTO_FIS.NOTA_SAIDA (
    SEQUENCIAL_NOTA_SAIDA INTEGER NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA        INTEGER NOT NULL REFERENCES VANTO_FIS.EMPRESA (CODIGO_EMPRESA),
    NOTA_SAIDA            INTEGER NOT NULL,
    SERIE                 VARCHAR(3),
    CODIGO_CLIENTE        INTEGER NOT NULL REFERENCES VANTO_FIS.CLIENTE (CODIGO_CLIENTE),
    DATA_EMISSAO          DATE    NOT NULL,
    DATA_SAIDA            DATE,
    SEQUENCIAL_ROMANEIO   INTEGER,
    VALOR_TOTAL           NUMERIC(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IX_NOTA_SAIDA_ROMANEIO ON VANTO_FIS.NOTA_SAIDA (SEQUENCIAL_ROMANEIO);

-- Sales orders and their items: a contractual discount on an item makes the duplicata print the
-- commercial-agreement remark.
CREATE TABLE VANTO_FIS.PEDIDO (
    SEQUENCIAL_PEDIDO INTEGER NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA    INTEGER NOT NULL REFERENCES VANTO_FIS.EMPRESA (CODIGO_EMPRESA),
    CODIGO_CLIENTE    INTEGER NOT NULL REFERENCES VANTO_FIS.CLIENTE (CODIGO_CLIENTE),
    DATA_PEDIDO       DATE
);

CREATE TABLE VANTO_FIS.ITEM_PEDIDO (
    SEQUENCIAL_ITEM_PEDIDO INTEGER       NOT NULL PRIMARY KEY,
    SEQUENCIAL_PEDIDO      INTEGER       NOT NULL REFERENCES VANTO_FIS.PEDIDO (SEQUENCIAL_PEDIDO),
    DESCONTO_CONTRATUAL    NUMERIC(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IX_ITEM_PEDIDO_PEDIDO ON VANTO_FIS.ITEM_PEDIDO (SEQUENCIAL_PEDIDO);

-- ---------------------------------------------------------------------------------------------
-- Suppliers, tax-payment parameters, rural properties
-- ---------------------------------------------------------------------------------------------

-- Suppliers: favoured party of remitted titles, payee of cheques.
CREATE TABLE VANTO_MAT.FORNECEDOR (
    CODIGO_FORNECEDOR     INTEGER      NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL          VARCHAR(100) NOT NULL,
    TIPO_PESSOA           CHAR(1)      NOT NULL DEFAULT 'J',
    CGC                   VARCHAR(20),
    INSCRICAO_ESTADUAL    VARCHAR(20),
    ENDERECO              VARCHAR(100),
    NUMERO                VARCHAR(10),
    BAIRRO                VARCHAR(60),
    CIDADE                VARCHAR(60),
    UF                    CHAR(2),
    CEP                   VARCHAR(9),
    EMAIL                 VARCHAR(100),
    FONE                  VARCHAR(20),
    CODIGO_CONTA_CONTABIL INTEGER
);

-- Social-security payment codes (GPS) referred to by tax-payment modality records.
CREATE TABLE VANTO_RH.PARAMETRO_PAGAMENTO_INSS (
    CODIGO    INTEGER     NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(100)
);

-- Rural properties: their address and producer registration replace the customer's on the
-- duplicatas of point-of-sale sales.
CREATE TABLE VANTO_COOP.PROPRIEDADE_RURAL (
    ID_PROPRIEDADE_RURAL INTEGER NOT NULL PRIMARY KEY,
    CODIGO_CLIENTE       INTEGER REFERENCES VANTO_FIS.CLIENTE (CODIGO_CLIENTE),
    NOME                 VARCHAR(60),
    INSCRICAO_PRODUTOR   VARCHAR(20),
    ENDERECO             VARCHAR(100),
    CIDADE               VARCHAR(60),
    CEP                  VARCHAR(9),
    UF                   CHAR(2)
);

-- ---------------------------------------------------------------------------------------------
-- Banks and accounts (VANTO_FIN)
-- ---------------------------------------------------------------------------------------------

-- Banks. Remittance run: the generator and reader export names, the layout key and the header
-- version and density. Payee banks: ISPB. Cheque printing: the cheque form layout (lines, widths
-- and the row and column of each field). SEQUENCIAL_CONTA_CORRENTE is the bank's default account
-- proposed by the cheque screen (no foreign key: accounts point back to banks).
CREATE TABLE VANTO_FIN.BANCO (
    CODIGO_BANCO                  INTEGER     NOT NULL PRIMARY KEY,
    NOME                          VARCHAR(60) NOT NULL,
    CODIGO_ISPB                   VARCHAR(8),
    LEIAUTE_PAGFOR                VARCHAR(10),
    VERSAO_LEIAUTE_ARQUIVO_PAGFOR VARCHAR(3),
    DENSIDADE_GRAVACAO_PAGFOR     VARCHAR(5),
    REMESSA_PAGAMENTO_ELETRONICO  VARCHAR(80),
    RETORNO_PAGAMENTO_ELETRONICO  VARCHAR(80),
    SEQUENCIAL_CONTA_CORRENTE     INTEGER,
    QUANTIDADE_LINHAS             INTEGER,
    LARGURA                       INTEGER,
    QUANTIDADE_CHEQUES            INTEGER NOT NULL DEFAULT 1,
    IMPRESSAO_OITAVOS             INTEGER NOT NULL DEFAULT 0,
    LINHA_VALOR                   INTEGER,
    COLUNA_VALOR                  INTEGER,
    LINHA_EXTENSO1                INTEGER,
    COLUNA_EXTENSO1               INTEGER,
    LINHA_EXTENSO2                INTEGER,
    COLUNA_EXTENSO2               INTEGER,
    LINHA_NOMINAL                 INTEGER,
    COLUNA_NOMINAL                INTEGER,
    LINHA_DATA                    INTEGER,
    COLUNA_DATA                   INTEGER,
    LINHA_ANO                     INTEGER,
    COLUNA_ANO                    INTEGER
);

-- Bank branches.
CREATE TABLE VANTO_FIN.AGENCIA (
    SEQUENCIAL_AGENCIA INTEGER     NOT NULL PRIMARY KEY,
    CODIGO_BANCO       INTEGER     NOT NULL REFERENCES VANTO_FIN.BANCO (CODIGO_BANCO),
    CODIGO_AGENCIA     VARCHAR(10) NOT NULL,
    DIGITO_AGENCIA     VARCHAR(2),
    NOME               VARCHAR(60),
    ENDERECO           VARCHAR(100),
    UNIQUE (CODIGO_BANCO, CODIGO_AGENCIA)
);

-- Current accounts of the group's companies: paying accounts of remittances (with the company's
-- identification and agreement at the bank), destination of own-account transfers, accounts of
-- bank movements and cheques.
CREATE TABLE VANTO_FIN.CONTA_CORRENTE (
    SEQUENCIAL_CONTA_CORRENTE INTEGER     NOT NULL PRIMARY KEY,
    SEQUENCIAL_AGENCIA        INTEGER     NOT NULL REFERENCES VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA),
    CODIGO_EMPRESA            INTEGER     NOT NULL REFERENCES VANTO_FIS.EMPRESA (CODIGO_EMPRESA),
    NUMERO_CONTA              BIGINT      NOT NULL,
    DIGITO_CONTA              VARCHAR(3),
    NOME                      VARCHAR(60),
    IDENTIFICACAO_EMPRESA     VARCHAR(20),
    CONTA_COMPLEMENTAR        VARCHAR(20),
    CNPJ_EMPRESA              VARCHAR(20),
    CODIGO_CONVENIO_PAGFOR    VARCHAR(30)
);
CREATE INDEX IX_CONTA_CORRENTE_AGENCIA ON VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_AGENCIA, NUMERO_CONTA);

-- Per company: whether the cheque repeats the amount in figures on the words line.
CREATE TABLE VANTO_FIN.PARAMETROS (
    CODIGO_EMPRESA         INTEGER NOT NULL PRIMARY KEY REFERENCES VANTO_FIS.EMPRESA (CODIGO_EMPRESA),
    IMPRIMIR_VALOR_EXTENSO INTEGER NOT NULL DEFAULT 0
);

-- Descriptions behind the settlement parameters.
CREATE TABLE VANTO_FIN.HISTORICO_BANCARIO (
    CODIGO_HISTORICO_BANCARIO INTEGER      NOT NULL PRIMARY KEY,
    DESCRICAO                 VARCHAR(100) NOT NULL
);

CREATE TABLE VANTO_FIN.ESPECIE_MOVIMENTO (
    CODIGO_ESPECIE_MOVIMENTO VARCHAR(5)   NOT NULL PRIMARY KEY,
    DESCRICAO                VARCHAR(100) NOT NULL
);

CREATE TABLE VANTO_FIN.TIPO_BAIXA (
    CODIGO_TIPO_BAIXA INTEGER      NOT NULL PRIMARY KEY,
    DESCRICAO         VARCHAR(100) NOT NULL
);

-- Electronic-payment parameters of a paying account: remittance and return directories (with
-- their trailing separator), counters advanced by the remittance run, and the settlement's
-- write-off type, movement kind and history. CODIGO_BANCO repeats the account's bank because the
-- return settlement finds the parameters by bank.
CREATE TABLE VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (
    SEQUENCIAL_CONTA_CORRENTE  INTEGER NOT NULL PRIMARY KEY
                               REFERENCES VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE),
    CODIGO_BANCO               INTEGER NOT NULL REFERENCES VANTO_FIN.BANCO (CODIGO_BANCO),
    DIRETORIO_ARQUIVO_REMESSA  VARCHAR(255),
    DIRETORIO_ARQUIVO_RETORNO  VARCHAR(255),
    NUMERO_PAGAMENTO           INTEGER NOT NULL DEFAULT 0,
    SEQUENCIAL_PAGA_ELETRONICO INTEGER DEFAULT 0,
    QUANTIDADE_APROVACAO       INTEGER NOT NULL DEFAULT 1,
    CODIGO_TIPO_BAIXA          INTEGER REFERENCES VANTO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA),
    CODIGO_ESPECIE_MOVIMENTO   VARCHAR(5) REFERENCES VANTO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO),
    CODIGO_HISTORICO_BANCARIO  INTEGER REFERENCES VANTO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO),
    -- The account's own layout where its bank takes more than one (Bradesco's 500- and
    -- 240-character files): file check key, generator and reader exports. Null: the bank's.
    LEIAUTE_PAGFOR               VARCHAR(10),
    REMESSA_PAGAMENTO_ELETRONICO VARCHAR(80),
    RETORNO_PAGAMENTO_ELETRONICO VARCHAR(80)
);
CREATE INDEX IX_PARAMETRO_PAG_ELET_BANCO ON VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (CODIGO_BANCO);

-- Return settlement rights: database user names (compared upper-cased with the connected user)
-- and whether each may process returns (1) or only list them.
CREATE TABLE VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (
    NOME             VARCHAR(128) NOT NULL PRIMARY KEY,
    PROCESSA_RETORNO INTEGER      NOT NULL DEFAULT 0
);

-- Banks' return occurrence codes with their texts; codes of NIVEL 3 are left out of the return
-- listing.
CREATE TABLE VANTO_FIN.OCORRENCIA_RETORNO (
    CODIGO_BANCO    INTEGER      NOT NULL REFERENCES VANTO_FIN.BANCO (CODIGO_BANCO),
    DIGITO_BANCARIO VARCHAR(5)   NOT NULL,
    DESCRICAO       VARCHAR(200) NOT NULL,
    NIVEL           INTEGER      NOT NULL DEFAULT 1,
    PRIMARY KEY (CODIGO_BANCO, DIGITO_BANCARIO)
);

-- Payment modalities of each paying bank's layout with their descriptions (remittance messages
-- name the modality by its description).
CREATE TABLE VANTO_FIN.MODALIDADE_PAGAMENTO (
    CODIGO_BANCO         INTEGER      NOT NULL REFERENCES VANTO_FIN.BANCO (CODIGO_BANCO),
    MODALIDADE_PAGAMENTO VARCHAR(3)   NOT NULL,
    DESCRICAO            VARCHAR(100) NOT NULL,
    PRIMARY KEY (CODIGO_BANCO, MODALIDADE_PAGAMENTO)
);

-- ---------------------------------------------------------------------------------------------
-- Payables and electronic payments (VANTO_FIN)
-- ---------------------------------------------------------------------------------------------

-- Kinds of payable titles (cheque backs and receipts; 'REC' titles are left off receipts).
CREATE TABLE VANTO_FIN.ESPECIE_TITULO (
    CODIGO_ESPECIE VARCHAR(5)   NOT NULL PRIMARY KEY,
    DESCRICAO      VARCHAR(100) NOT NULL
);

-- Payable titles with their charges. DATA_BAIXA is set when the title is settled; the charges
-- are amounts except DESCONTO, which is a percentage when TIPO_DESCONTO is 'P'. ORIGEM 'L' marks
-- titles that the Bradesco layout flags, 'F' titles that always get a cheque receipt. A title
-- normally belongs to a supplier; CODIGO_CLIENTE names the customer of a refund instead.
CREATE TABLE VANTO_FIN.TITULO_PAGAR (
    SEQUENCIAL_TITULO_PAGAR  INTEGER       NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA           INTEGER       NOT NULL REFERENCES VANTO_FIS.EMPRESA (CODIGO_EMPRESA),
    CODIGO_FORNECEDOR        INTEGER REFERENCES VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR),
    CODIGO_CLIENTE           INTEGER REFERENCES VANTO_FIS.CLIENTE (CODIGO_CLIENTE),
    CODIGO_ESPECIE           VARCHAR(5) REFERENCES VANTO_FIN.ESPECIE_TITULO (CODIGO_ESPECIE),
    CODIGO_BANCO             INTEGER,
    DESCRICAO                VARCHAR(100),
    NUMERO_TITULO            VARCHAR(60)   NOT NULL,
    NUMERO_TITULO_BANCO      VARCHAR(30),
    DATA_EMISSAO             DATE          NOT NULL,
    DATA_VENCIMENTO          DATE          NOT NULL,
    DATA_VENCIMENTO_ORIGINAL DATE,
    VALOR                    NUMERIC(15,2) NOT NULL,
    SITUACAO_APROVACAO       CHAR(1),
    DATA_BAIXA               DATE,
    TIPO_DESCONTO            CHAR(1),
    DESCONTO                 NUMERIC(15,4) NOT NULL DEFAULT 0,
    DATA_DESCONTO            DATE,
    DESCONTO_DIARIO          NUMERIC(15,2) NOT NULL DEFAULT 0,
    DESPESAS                 NUMERIC(15,2) NOT NULL DEFAULT 0,
    ABATIMENTO               NUMERIC(15,2) NOT NULL DEFAULT 0,
    MULTA                    NUMERIC(15,2) NOT NULL DEFAULT 0,
    MORA_DIARIA              NUMERIC(15,2) NOT NULL DEFAULT 0,
    VALOR_JUROS              NUMERIC(15,2) NOT NULL DEFAULT 0,
    TAXA_BOLETO              NUMERIC(15,2) NOT NULL DEFAULT 0,
    OBSERVACAO_PAGFOR        VARCHAR(40),
    ORIGEM                   CHAR(1)
);
CREATE INDEX IX_TITULO_PAGAR_EMPRESA_VENCTO ON VANTO_FIN.TITULO_PAGAR (CODIGO_EMPRESA, DATA_VENCIMENTO);
CREATE INDEX IX_TITULO_PAGAR_FORNECEDOR ON VANTO_FIN.TITULO_PAGAR (CODIGO_FORNECEDOR);

-- How a payable title is paid electronically: modality and service type, the favoured party and
-- its bank account, the bank slip (barcode parts, digitable line, payer and drawer), tax
-- payments (GPS, DARF, GARE, IPVA, FGTS...), PIX keys and the amount to pay (VALOR). Remittance
-- run; the Bradesco return finds items by CODIGO_RASTREAMENTO.
CREATE TABLE VANTO_FIN.TITULO_PAGAR_MODALIDADE (
    ID_TITULO_PAGAR_MODALIDADE    INTEGER       NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR       INTEGER       NOT NULL
                                  REFERENCES VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR),
    MODALIDADE_PAGAMENTO          VARCHAR(3),
    FINALIDADE_DOC                VARCHAR(5),
    TIPO_DOCUMENTO                VARCHAR(3),
    VALOR                         NUMERIC(15,2) NOT NULL DEFAULT 0,
    CODIGO_COMPENSACAO            VARCHAR(3),
    COMP_TIPO_SERVICO             VARCHAR(2),
    INDICATIVO_FORMA_PAGAMENTO    VARCHAR(2),
    CODIGO_FILIAL                 VARCHAR(5),
    -- favoured party and its account
    CODIGO_BANCO                  INTEGER,
    CODIGO_AGENCIA                VARCHAR(10),
    DIGITO_AGENCIA                VARCHAR(2),
    CONTA_CORRENTE                VARCHAR(20),
    DIGITO_CONTA_CORRENTE         VARCHAR(3),
    TIPO_CONTA                    VARCHAR(2),
    RAZAO_SOCIAL_FAVORECIDO       VARCHAR(100),
    TIPO_PESSOA_FAVORECIDO        CHAR(1),
    CNPJ_FAVORECIDO               VARCHAR(20),
    HORA_CONSULTA_SALDO           TIMESTAMP,
    -- bank slip
    DIGITO_CODIGO_BARRA           VARCHAR(1),
    FATOR_VENCIMENTO              VARCHAR(5),
    VALOR_DOCUMENTO               NUMERIC(15,2) NOT NULL DEFAULT 0,
    CAMPO_LIVRE                   VARCHAR(25),
    CODIGO_INDICE                 VARCHAR(2),
    MOEDA                         VARCHAR(2),
    CARTEIRA                      VARCHAR(3),
    NOSSO_NUMERO                  VARCHAR(40),
    DATA_VENCIMENTO_BOLETO        DATE,
    DATA_PAGAMENTO_BOLETO         DATE,
    LINHA_DIGITAVEL_BOLETO        VARCHAR(60),
    CODIGO_BARRA_BOLETO           VARCHAR(60),
    INSTRUCAO                     VARCHAR(100),
    CODIGO_RASTREAMENTO           VARCHAR(25),
    CODIGO_MOTIVO_ALEGACAO        VARCHAR(4),
    RECONHECIMENTO_DIVIDA         VARCHAR(2),
    RAZAO_SOCIAL_PAGADOR          VARCHAR(100),
    TIPO_PESSOA_PAGADOR           CHAR(1),
    CNPJ_CPF_PAGADOR              VARCHAR(20),
    RAZAO_SOCIAL_SACADOR          VARCHAR(100),
    TIPO_PESSOA_SACADOR           CHAR(1),
    CNPJ_CPF_SACADOR              VARCHAR(20),
    -- tax payments
    CODIGO_PARAMETRO_PAG_INSS     INTEGER REFERENCES VANTO_RH.PARAMETRO_PAGAMENTO_INSS (CODIGO),
    TIPO_CONTRIBUINTE             VARCHAR(2),
    ID_CONTRIBUINTE               VARCHAR(20),
    NOME_CONTRIBUINTE             VARCHAR(60),
    CODIGO_RECEITA_TRIBUTO        VARCHAR(6),
    NUMERO_REFERENCIA_TRIBUTO     VARCHAR(20),
    CODIGO_DIVIDA_ATIVA           VARCHAR(20),
    INSCRICAO_ESTADUAL_TRIBUTO    VARCHAR(20),
    NUMERO_PARCELA_NOTIFICACAO    VARCHAR(20),
    EXERCICIO                     VARCHAR(8),
    RENAVAM                       VARCHAR(12),
    NOVO_RENAVAM                  VARCHAR(12),
    UNIDADE_FEDERATIVA            CHAR(2),
    CODIGO_MUNICIPIO              VARCHAR(7),
    PLACA                         VARCHAR(10),
    VALOR_HONORARIO               NUMERIC(15,2) NOT NULL DEFAULT 0,
    VALOR_OUTRAS_ENTIDADES        NUMERIC(15,2) NOT NULL DEFAULT 0,
    VALOR_RECEITA_BRUTA_ACUMULADA NUMERIC(15,2),
    PAGAMENTO_FGTS                INTEGER,
    ID_FGTS                       VARCHAR(16),
    NUMERO_LACRE_CONECT_SOCIAL    VARCHAR(9),
    DIGITO_LACRE_CONECT_SOCIAL    VARCHAR(2),
    -- PIX
    TIPO_CHAVE                    VARCHAR(3),
    CHAVE_PIX                     VARCHAR(100),
    PIX_QRCODE                    VARCHAR(1000)
);
CREATE INDEX IX_TITULO_PAGAR_MOD_TITULO ON VANTO_FIN.TITULO_PAGAR_MODALIDADE (SEQUENCIAL_TITULO_PAGAR);
CREATE INDEX IX_TITULO_PAGAR_MOD_RASTREIO ON VANTO_FIN.TITULO_PAGAR_MODALIDADE (CODIGO_RASTREAMENTO);

-- Electronic payments: one batch of titles and transfers paid from one account on one date.
-- SITUACAO: 'A' approved (the host's state before sending), 'G' taken by a remittance run while
-- it writes the file (back to 'A' when the run fails), 'E' sent by the remittance run,
-- 'F' finished and 'R' returned with rejections by the return settlement. NOME_ARQUIVO is the
-- remittance file name without directory and extension; its last two characters number the files
-- of one payment date. TIPO 'E' marks electronic payments.
CREATE TABLE VANTO_FIN.PAGAMENTO_ELETRONICO (
    SEQUENCIAL_PAGAMENTO      INTEGER     NOT NULL PRIMARY KEY,
    NUMERO_PAGAMENTO          INTEGER,
    SEQUENCIAL_CONTA_CORRENTE INTEGER     NOT NULL
                              REFERENCES VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE),
    DATA                      TIMESTAMP,
    USUARIO                   VARCHAR(128),
    DATA_PAGAMENTO            DATE        NOT NULL,
    TIPO                      CHAR(1)     NOT NULL DEFAULT 'E',
    SITUACAO                  CHAR(1)     NOT NULL DEFAULT 'A',
    NOME_ARQUIVO              VARCHAR(20),
    REMESSA_PIX               INTEGER     NOT NULL DEFAULT 0
);
CREATE INDEX IX_PAGAMENTO_ELET_DATA ON VANTO_FIN.PAGAMENTO_ELETRONICO (DATA_PAGAMENTO);

-- Title items of an electronic payment. RETORNO: 'O' settled from a return, 'R' rejected by the
-- bank, null while open. Deleted by the cancellation of remitted titles.
CREATE TABLE VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (
    SEQUENCIAL_ITEM_PAGAMENTO  INTEGER NOT NULL PRIMARY KEY,
    SEQUENCIAL_PAGAMENTO       INTEGER NOT NULL
                               REFERENCES VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO),
    SEQUENCIAL_TITULO_PAGAR    INTEGER NOT NULL
                               REFERENCES VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR),
    ID_TITULO_PAGAR_MODALIDADE INTEGER NOT NULL
                               REFERENCES VANTO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE),
    RETORNO                    CHAR(1),
    -- What the remittance file carried for the item (its amount with the surcharges and
    -- discounts the layout applied); set when the payment is recorded as sent.
    VALOR_REMESSA              NUMERIC(15,2)
);
CREATE INDEX IX_ITEM_PAG_ELET_PAGAMENTO ON VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO);
CREATE INDEX IX_ITEM_PAG_ELET_MODALIDADE ON VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_TITULO_PAGAR_MODALIDADE);

-- Own-account transfer items of an electronic payment: VALOR moves to the group's account
-- SEQUENCIAL_CONTA_DESTINO. RETORNO as for title items; DATA_PAGAMENTO set by the settlement.
CREATE TABLE VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (
    ID_ITEM_PAGAMENTO_TRANSF INTEGER       NOT NULL PRIMARY KEY,
    SEQUENCIAL_PAGAMENTO     INTEGER       NOT NULL
                             REFERENCES VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO),
    SEQUENCIAL_CONTA_DESTINO INTEGER       NOT NULL
                             REFERENCES VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE),
    DOCUMENTO                VARCHAR(20),
    COMPLEMENTO              VARCHAR(20),
    VALOR                    NUMERIC(15,2) NOT NULL,
    MODALIDADE_PAGAMENTO     VARCHAR(3),
    FINALIDADE_DOC           VARCHAR(5),
    TIPO_DOC                 VARCHAR(25),
    TIPO_CONTA               VARCHAR(2),
    RETORNO                  CHAR(1),
    DATA_PAGAMENTO           DATE
);
CREATE INDEX IX_ITEM_PAG_TRANSF_PAGAMENTO ON VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (SEQUENCIAL_PAGAMENTO);

-- Remittance inconsistency log: one row per finding of the validation pass; any row blocks every
-- remittance run. Transfer items are logged with title key 0, hence no foreign key.
CREATE TABLE VANTO_FIN.LOG_REMESSA_PAGFOR (
    SEQUENCIAL_TITULO_PAGAR INTEGER,
    CODIGO_FORNECEDOR       INTEGER,
    OBSERVACAO              VARCHAR(400)
);

-- History of the cancellation of remitted titles: what the deleted item and its title were.
CREATE TABLE VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR (
    ID_HISTORICO_CANC_PAGFOR   INTEGER       NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR    INTEGER       NOT NULL,
    SEQUENCIAL_PAGAMENTO       INTEGER       NOT NULL,
    DATA_PAGAMENTO             DATE,
    DATA_EMISSAO_TITULO        DATE,
    VALOR_TITULO               NUMERIC(15,2),
    SITUACAO_APROVACAO         CHAR(1),
    DATA_BAIXA                 DATE,
    ID_TITULO_PAGAR_MODALIDADE INTEGER,
    RETORNO                    CHAR(1)
);

-- Bank movements. Return settlement books one per processed return (ORIGEM 'P', DOCUMENTO the
-- payment key). Cheque printing works on movements of kind 'CHE' whose DOCUMENTO is '-' until
-- the cheque is numbered. SITUACAO 'C' or a DATA_CONCILIACAO marks a reconciled movement, which
-- the cancellation of remitted titles refuses to touch.
CREATE TABLE VANTO_FIN.MOVIMENTO_BANCARIO (
    SEQUENCIAL_MOVIMENTO_BANCARIO INTEGER       NOT NULL PRIMARY KEY,
    SEQUENCIAL_CONTA_CORRENTE     INTEGER       NOT NULL
                                  REFERENCES VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE),
    DATA                          DATE          NOT NULL,
    CODIGO_HISTORICO              INTEGER,
    DOCUMENTO                     VARCHAR(20)   NOT NULL DEFAULT '-',
    CODIGO_ESPECIE_MOVIMENTO      VARCHAR(5),
    VALOR                         NUMERIC(15,2) NOT NULL,
    ORIGEM                        CHAR(1),
    NOMINAL                       VARCHAR(60),
    IMPRIME_RECIBO                INTEGER       NOT NULL DEFAULT 0,
    SITUACAO                      CHAR(1),
    DATA_CONCILIACAO              DATE
);
CREATE INDEX IX_MOVIMENTO_BANCARIO_CHEQUE
    ON VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO);

-- Title payments: what a bank movement paid of a title. Written by the return settlement; read by
-- cheque backs, copies, receipts and the issued-cheque list. VALOR_BRUTO is the part of the
-- title written off, VALOR_LIQUIDO = VALOR_BRUTO + surcharges - discounts the money moved; the
-- CONTA_ columns are the ledger accounts of the surcharges and discounts (0 = none). Payments
-- that settle no title carry title key 0, hence no foreign key on it.
CREATE TABLE VANTO_FIN.PAGAMENTO_TITULO (
    SEQUENCIAL_MOVIMENTO_BANCARIO INTEGER       NOT NULL
                                  REFERENCES VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO),
    SEQUENCIAL_TITULO_PAGAR       INTEGER       NOT NULL,
    CODIGO_CONTA_CONTABIL         INTEGER,
    CODIGO_TIPO_BAIXA             INTEGER,
    VALOR_BRUTO                   NUMERIC(15,2) NOT NULL DEFAULT 0,
    VALOR_LIQUIDO                 NUMERIC(15,2) NOT NULL DEFAULT 0,
    ACRESCIMO1                    NUMERIC(15,2) NOT NULL DEFAULT 0,
    ACRESCIMO2                    NUMERIC(15,2) NOT NULL DEFAULT 0,
    DESCONTO1                     NUMERIC(15,2) NOT NULL DEFAULT 0,
    DESCONTO2                     NUMERIC(15,2) NOT NULL DEFAULT 0,
    DATA                          DATE          NOT NULL,
    CONTA_ACRESCIMO1              INTEGER       NOT NULL DEFAULT 0,
    CONTA_ACRESCIMO2              INTEGER       NOT NULL DEFAULT 0,
    CONTA_DESCONTO1               INTEGER       NOT NULL DEFAULT 0,
    CONTA_DESCONTO2               INTEGER       NOT NULL DEFAULT 0,
    ID_TITULO_PAGAR_MODALIDADE    INTEGER,
    PRIMARY KEY (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR)
);
CREATE INDEX IX_PAGAMENTO_TITULO_TITULO ON VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR);

-- A title is settled when what its payments wrote off covers its value: the remittance run then
-- refuses it as liquidated and the settlement as already settled. The check runs on every
-- payment, so partial payments leave the title open.
CREATE TRIGGER TG_PAGAMENTO_TITULO_BAIXA
AFTER INSERT ON VANTO_FIN.PAGAMENTO_TITULO
WHEN NEW.SEQUENCIAL_TITULO_PAGAR > 0
BEGIN
    UPDATE VANTO_FIN.TITULO_PAGAR
       SET DATA_BAIXA = NEW.DATA
     WHERE SEQUENCIAL_TITULO_PAGAR = NEW.SEQUENCIAL_TITULO_PAGAR
       AND DATA_BAIXA IS NULL
       AND VALOR - (SELECT COALESCE(SUM(PT.VALOR_BRUTO), 0)
                      FROM VANTO_FIN.PAGAMENTO_TITULO PT
                     WHERE PT.SEQUENCIAL_TITULO_PAGAR = NEW.SEQUENCIAL_TITULO_PAGAR) < 0.005;
END;

-- ---------------------------------------------------------------------------------------------
-- Receivables (VANTO_FIN): bank slips and duplicatas
-- ---------------------------------------------------------------------------------------------

-- Collection types of receivables: slip note, minimum slip amount and the fee below it.
CREATE TABLE VANTO_FIN.ESPECIE_COBRANCA (
    CODIGO_ESPECIE_COBRANCA INTEGER       NOT NULL PRIMARY KEY,
    DESCRICAO               VARCHAR(60)   NOT NULL,
    OBSERVACAO              VARCHAR(200),
    VALOR_MINIMO_BOLETO     NUMERIC(15,2) NOT NULL DEFAULT 0,
    TAXA_ADICIONAL          NUMERIC(15,2) NOT NULL DEFAULT 0
);

-- Receivable titles. Slip printing stores the slip's bank number in NUMERO_TITULO_BANCO and
-- sets SITUACAO 'I'; duplicata printing moves SITUACAO_DUPLICATA from 'G' (generated) to 'I'
-- (printed). MORA_DIARIA is the daily late charge in money.
CREATE TABLE VANTO_FIN.TITULO_RECEBER (
    SEQUENCIAL_TITULO_RECEBER INTEGER       NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA            INTEGER       NOT NULL REFERENCES VANTO_FIS.EMPRESA (CODIGO_EMPRESA),
    CODIGO_CLIENTE            INTEGER       NOT NULL REFERENCES VANTO_FIS.CLIENTE (CODIGO_CLIENTE),
    CODIGO_REPRESENTANTE      INTEGER REFERENCES VANTO_FIS.REPRESENTANTE (CODIGO_REPRESENTANTE),
    SEQUENCIAL_NOTA_SAIDA     INTEGER REFERENCES VANTO_FIS.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA),
    CODIGO_ESPECIE_COBRANCA   INTEGER REFERENCES VANTO_FIN.ESPECIE_COBRANCA (CODIGO_ESPECIE_COBRANCA),
    CODIGO_BANCO              INTEGER REFERENCES VANTO_FIN.BANCO (CODIGO_BANCO),
    NUMERO_TITULO             VARCHAR(30)   NOT NULL,
    NUMERO_TITULO_BANCO       VARCHAR(30),
    DATA_EMISSAO              DATE          NOT NULL,
    DATA_VENCIMENTO           DATE          NOT NULL,
    DATA_VENCIMENTO_ORIGINAL  DATE,
    VALOR                     NUMERIC(15,2) NOT NULL,
    DESCONTO                  NUMERIC(15,2) NOT NULL DEFAULT 0,
    DATA_DESCONTO             DATE,
    ABATIMENTO                NUMERIC(15,2) NOT NULL DEFAULT 0,
    MORA_DIARIA               NUMERIC(15,2) NOT NULL DEFAULT 0,
    DATA_BAIXA                DATE,
    SITUACAO                  CHAR(1),
    SITUACAO_DUPLICATA        CHAR(1)
);
CREATE INDEX IX_TITULO_RECEBER_NOTA ON VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_NOTA_SAIDA);

-- Notes of a receivable title: OBSERVACAO2 carries invoice numbers for the cooperative's slips;
-- duplicatas print the four columns, the last as an amount.
CREATE TABLE VANTO_FIN.TITULO_RECEBER_OBSERVACAO (
    ID_TITULO_RECEBER_OBSERVACAO INTEGER NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_RECEBER    INTEGER NOT NULL
                                 REFERENCES VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER),
    OBSERVACAO1                  VARCHAR(100),
    OBSERVACAO2                  VARCHAR(100),
    OBSERVACAO3                  VARCHAR(100),
    OBSERVACAO4                  NUMERIC(15,2)
);
CREATE INDEX IX_TITULO_RECEBER_OBS_TITULO ON VANTO_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER);

-- Collection instructions of receivable titles, each tied to the sales order it came from; an
-- instruction whose kind has CAMPO_MODIFICACAO 'A' on an order with a contractual discount gives
-- the duplicata's commercial-agreement remark.
CREATE TABLE VANTO_FIN.TIPO_INSTRUCAO_COBRANCA (
    CODIGO_TIPO_INSTRUCAO INTEGER     NOT NULL PRIMARY KEY,
    DESCRICAO             VARCHAR(60) NOT NULL,
    CAMPO_MODIFICACAO     CHAR(1)
);

CREATE TABLE VANTO_FIN.INSTRUCAO_COBRANCA (
    ID_INSTRUCAO_COBRANCA     INTEGER NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_RECEBER INTEGER NOT NULL
                              REFERENCES VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER),
    CODIGO_TIPO_INSTRUCAO     INTEGER NOT NULL
                              REFERENCES VANTO_FIN.TIPO_INSTRUCAO_COBRANCA (CODIGO_TIPO_INSTRUCAO),
    SEQUENCIAL_PEDIDO         INTEGER REFERENCES VANTO_FIS.PEDIDO (SEQUENCIAL_PEDIDO)
);
CREATE INDEX IX_INSTRUCAO_COBRANCA_TITULO ON VANTO_FIN.INSTRUCAO_COBRANCA (SEQUENCIAL_TITULO_RECEBER);

-- Point-of-sale sales of the cooperative and the receivable titles they generated (duplicatas
-- take the rural property's address).
CREATE TABLE VANTO_FIN.VENDA_PDV (
    SEQUENCIAL_VENDA_PDV INTEGER NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA       INTEGER REFERENCES VANTO_FIS.EMPRESA (CODIGO_EMPRESA),
    CODIGO_CLIENTE       INTEGER REFERENCES VANTO_FIS.CLIENTE (CODIGO_CLIENTE),
    ID_PROPRIEDADE_RURAL INTEGER REFERENCES VANTO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL),
    DATA_VENDA           DATE,
    VALOR                NUMERIC(15,2)
);

CREATE TABLE VANTO_FIN.RELACIONAMENTO_TITULO_RECEBER (
    SEQUENCIAL_TITULO_RECEBER INTEGER NOT NULL
                              REFERENCES VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER),
    SEQUENCIAL_VENDA_PDV      INTEGER NOT NULL
                              REFERENCES VANTO_FIN.VENDA_PDV (SEQUENCIAL_VENDA_PDV),
    PRIMARY KEY (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_VENDA_PDV)
);

-- ---------------------------------------------------------------------------------------------
-- Views
-- ---------------------------------------------------------------------------------------------

-- What is still owed on each payable title: its value less what its payments wrote off, 0 once
-- the title is settled. The server function VALOR_ABERTO answers from here, one title at a time:
-- the sum is taken per title through IX_PAGAMENTO_TITULO_TITULO, so that asking for one title
-- reads its own payments and not every payment of the ledger.
CREATE VIEW VANTO_FIN.V_TITULO_PAGAR_SALDO AS
SELECT S.SEQUENCIAL_TITULO_PAGAR,
       S.VALOR,
       S.VALOR_BAIXADO,
       CASE WHEN S.DATA_BAIXA IS NOT NULL THEN 0
            WHEN S.VALOR - S.VALOR_BAIXADO > 0 THEN ROUND(S.VALOR - S.VALOR_BAIXADO, 2)
            ELSE 0 END AS VALOR_ABERTO
  FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR,
               T.VALOR,
               T.DATA_BAIXA,
               COALESCE((SELECT SUM(PT.VALOR_BRUTO)
                           FROM VANTO_FIN.PAGAMENTO_TITULO PT
                          WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                   AS VALOR_BAIXADO
          FROM VANTO_FIN.TITULO_PAGAR T) S;

-- Items of electronic payments with their amount: title items (TIPO 'D', amount to pay of the
-- title's modality record) and own-account transfers (TIPO 'T', keyed by the transfer item, the
-- destination company standing as supplier). The return screen totals VALOR over the payments
-- a return file covers.
CREATE VIEW VANTO_FIN.V_ITEM_PAGAMENTO_ELETRONICO AS
SELECT 'D' AS TIPO,
       I.SEQUENCIAL_ITEM_PAGAMENTO,
       I.SEQUENCIAL_PAGAMENTO,
       I.SEQUENCIAL_TITULO_PAGAR,
       I.ID_TITULO_PAGAR_MODALIDADE,
       T.CODIGO_EMPRESA,
       T.CODIGO_FORNECEDOR,
       F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR,
       F.CGC AS CGC_FORNECEDOR,
       T.NUMERO_TITULO,
       T.DATA_VENCIMENTO,
       M.MODALIDADE_PAGAMENTO,
       M.FINALIDADE_DOC,
       M.VALOR,
       I.RETORNO
  FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I
  JOIN VANTO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
  JOIN VANTO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
  LEFT JOIN VANTO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
UNION ALL
SELECT 'T' AS TIPO,
       X.ID_ITEM_PAGAMENTO_TRANSF,
       X.SEQUENCIAL_PAGAMENTO,
       0,
       NULL,
       CP.CODIGO_EMPRESA,
       CD.CODIGO_EMPRESA,
       ED.RAZAO_SOCIAL,
       ED.CGC,
       SUBSTR(COALESCE(X.DOCUMENTO, '') || '/' || COALESCE(X.COMPLEMENTO, ''), 1, 35),
       P.DATA_PAGAMENTO,
       X.MODALIDADE_PAGAMENTO,
       X.FINALIDADE_DOC,
       X.VALOR,
       X.RETORNO
  FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X
  JOIN VANTO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = X.SEQUENCIAL_PAGAMENTO
  JOIN VANTO_FIN.CONTA_CORRENTE CP ON CP.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
  JOIN VANTO_FIN.CONTA_CORRENTE CD ON CD.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO
  JOIN VANTO_FIS.EMPRESA ED ON ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA;

-- Electronic payments with their paying account, bank (layout key and export names, the
-- account's own where its parameters name one), company and totals: the host's payment list, the remittance run's current payment and the return
-- settlement's batches.
CREATE VIEW VANTO_FIN.V_PAGAMENTO_ELETRONICO AS
SELECT P.SEQUENCIAL_PAGAMENTO,
       P.NUMERO_PAGAMENTO,
       P.TIPO,
       P.SITUACAO,
       P.DATA,
       P.USUARIO,
       P.DATA_PAGAMENTO,
       P.NOME_ARQUIVO,
       P.REMESSA_PIX,
       P.SEQUENCIAL_CONTA_CORRENTE,
       C.NUMERO_CONTA,
       C.DIGITO_CONTA,
       C.NOME AS NOME_CONTA,
       A.SEQUENCIAL_AGENCIA,
       A.CODIGO_AGENCIA,
       A.DIGITO_AGENCIA,
       B.CODIGO_BANCO,
       B.NOME AS NOME_BANCO,
       COALESCE(PP.LEIAUTE_PAGFOR, B.LEIAUTE_PAGFOR) AS LEIAUTE_PAGFOR,
       COALESCE(PP.REMESSA_PAGAMENTO_ELETRONICO, B.REMESSA_PAGAMENTO_ELETRONICO)
           AS REMESSA_PAGAMENTO_ELETRONICO,
       COALESCE(PP.RETORNO_PAGAMENTO_ELETRONICO, B.RETORNO_PAGAMENTO_ELETRONICO)
           AS RETORNO_PAGAMENTO_ELETRONICO,
       E.CODIGO_EMPRESA,
       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,
       -- Counted per payment, through the items' payment index, over the same rows as
       -- V_ITEM_PAGAMENTO_ELETRONICO: a join on the totals of every payment would add up all the
       -- items ever sent each time one payment is read.
       (SELECT COUNT(*)
          FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I
          JOIN VANTO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
          JOIN VANTO_FIN.TITULO_PAGAR_MODALIDADE M
            ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
         WHERE I.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO) +
       (SELECT COUNT(*)
          FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X
          JOIN VANTO_FIN.CONTA_CORRENTE CP ON CP.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
          JOIN VANTO_FIN.CONTA_CORRENTE CD ON CD.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO
          JOIN VANTO_FIS.EMPRESA ED ON ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA
         WHERE X.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO) AS QUANTIDADE_ITENS,
       COALESCE((SELECT SUM(M.VALOR)
                   FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I
                   JOIN VANTO_FIN.TITULO_PAGAR T
                     ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
                   JOIN VANTO_FIN.TITULO_PAGAR_MODALIDADE M
                     ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
                  WHERE I.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO), 0) +
       COALESCE((SELECT SUM(X.VALOR)
                   FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X
                   JOIN VANTO_FIN.CONTA_CORRENTE CP
                     ON CP.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
                   JOIN VANTO_FIN.CONTA_CORRENTE CD
                     ON CD.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO
                   JOIN VANTO_FIS.EMPRESA ED ON ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA
                  WHERE X.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO), 0) AS VALOR_TOTAL
  FROM VANTO_FIN.PAGAMENTO_ELETRONICO P
  JOIN VANTO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
  JOIN VANTO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
  JOIN VANTO_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
  JOIN VANTO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO PP
         ON PP.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE;

-- Payable titles behind the title items of electronic payments, with their charges and the
-- company's ledger accounts for them: the return settlement builds each title payment from a row
-- of this view. DIAS_ATRASO and VALOR_MORA are counted up to the payment's date, as the
-- remittance run counts them. The open amount is not here (the settlement asks VALOR_ABERTO).
CREATE VIEW VANTO_FIN.V_TITULO_PAGAR_ELETRONICO AS
SELECT Y.*,
       -- The days late are worked out once here (their expression reads dates several times),
       -- not once per mention.
       (SELECT CASE WHEN D.DIAS > 0 THEN D.DIAS * Y.MORA_DIARIA ELSE 0 END
          FROM (SELECT Y.DIAS_ATRASO AS DIAS) D) AS VALOR_MORA
  FROM (SELECT I.SEQUENCIAL_ITEM_PAGAMENTO,
               I.SEQUENCIAL_PAGAMENTO,
               I.ID_TITULO_PAGAR_MODALIDADE,
               I.RETORNO,
               P.DATA_PAGAMENTO,
               M.MODALIDADE_PAGAMENTO,
               M.VALOR AS VALOR_PAGAMENTO,
               T.SEQUENCIAL_TITULO_PAGAR,
               T.NUMERO_TITULO,
               T.NUMERO_TITULO_BANCO,
               T.CODIGO_FORNECEDOR,
               F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR,
               F.CGC AS CGC_FORNECEDOR,
               -- The cash the bank pays for the item: what the remittance wrote for it. An item
               -- recorded before that amount was kept falls back on the title's face value.
               COALESCE(I.VALOR_REMESSA, T.VALOR) AS VALOR,
               T.VALOR AS VALOR_TITULO,
               I.VALOR_REMESSA,
               T.DESPESAS,
               T.ABATIMENTO,
               T.MULTA,
               T.MORA_DIARIA,
               T.VALOR_JUROS,
               T.TAXA_BOLETO,
               T.DESCONTO,
               T.TIPO_DESCONTO,
               T.DATA_DESCONTO,
               T.DESCONTO_DIARIO,
               T.DATA_VENCIMENTO,
               T.DATA_VENCIMENTO_ORIGINAL,
               T.DATA_EMISSAO,
               T.DATA_BAIXA,
               CAST(COALESCE(JULIANDAY(DATE(P.DATA_PAGAMENTO)) - JULIANDAY(
                   CASE WHEN STRFTIME('%w', P.DATA_PAGAMENTO) <> '1' THEN DATE(T.DATA_VENCIMENTO_ORIGINAL)
                        ELSE CASE STRFTIME('%w', T.DATA_VENCIMENTO_ORIGINAL)
                                  WHEN '6' THEN DATE(T.DATA_VENCIMENTO_ORIGINAL, '+2 days')
                                  WHEN '0' THEN DATE(T.DATA_VENCIMENTO_ORIGINAL, '+1 day')
                                  ELSE DATE(T.DATA_VENCIMENTO_ORIGINAL) END END), 0) AS INTEGER) AS DIAS_ATRASO,
               T.CODIGO_EMPRESA,
               E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,
               E.CODIGO_DESPESA AS CODIGO_DESPESA_EMPRESA,
               E.CODIGO_MULTA AS CODIGO_MULTA_EMPRESA,
               E.CODIGO_MORA_DIARIA AS CODIGO_MORA_DIARIA_EMPRESA,
               E.CODIGO_DESCONTO AS CODIGO_DESCONTO_EMPRESA
          FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I
          JOIN VANTO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO
          JOIN VANTO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
          JOIN VANTO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
          JOIN VANTO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
          LEFT JOIN VANTO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR) Y;

-- Electronic-payment parameters of a paying account joined with its company, bank, branch,
-- account and descriptions, in the forms the remittance layouts write: the remittance run's
-- account parameters, one row per paying account.
CREATE VIEW VANTO_FIN.V_PARAMETRO_PAGFOR AS
SELECT P.SEQUENCIAL_CONTA_CORRENTE,
       P.DIRETORIO_ARQUIVO_REMESSA,
       P.DIRETORIO_ARQUIVO_RETORNO,
       P.NUMERO_PAGAMENTO,
       P.SEQUENCIAL_PAGA_ELETRONICO,
       P.QUANTIDADE_APROVACAO,
       P.CODIGO_TIPO_BAIXA,
       P.CODIGO_ESPECIE_MOVIMENTO,
       P.CODIGO_HISTORICO_BANCARIO,
       E.CODIGO_EMPRESA,
       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,
       COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '') AS ENDERECO,
       E.CIDADE,
       E.UF,
       REPLACE(SUBSTR(E.CEP, 1, 5), '-', '') AS CEP,
       REPLACE(SUBSTR(E.CEP, 6, 4), '-', '') AS COMPLEMENTO_CEP,
       CASE WHEN E.TIPO_PESSOA = 'J' THEN '02' ELSE '01' END AS TIPO_INSCRICAO_EMPRESA,
       B.CODIGO_BANCO,
       B.NOME AS BANCO,
       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR,
       B.DENSIDADE_GRAVACAO_PAGFOR,
       A.CODIGO_AGENCIA,
       A.DIGITO_AGENCIA,
       A.NOME AS AGENCIA,
       A.ENDERECO AS ENDERECO_AGENCIA,
       C.NUMERO_CONTA,
       C.DIGITO_CONTA,
       C.NOME AS NOME_CONTA,
       C.IDENTIFICACAO_EMPRESA,
       C.CONTA_COMPLEMENTAR,
       C.CNPJ_EMPRESA,
       C.CODIGO_CONVENIO_PAGFOR AS CODIGO_CONVENIO_PAGAMENTO,
       CAST(C.NUMERO_CONTA AS VARCHAR(20))
           || CASE WHEN LENGTH(C.DIGITO_CONTA) > 1
                   THEN SUBSTR(C.DIGITO_CONTA, 1, LENGTH(C.DIGITO_CONTA) - 1) ELSE '' END AS NUMERO_CONTA_HSBC,
       SUBSTR(C.DIGITO_CONTA, -1) AS DIGITO_CONTA_HSBC,
       CAST(C.NUMERO_CONTA AS VARCHAR(20))
           || CASE WHEN LENGTH(C.DIGITO_CONTA) > 1
                   THEN SUBSTR(C.DIGITO_CONTA, 1, LENGTH(C.DIGITO_CONTA) - 1) ELSE '' END AS NUMERO_CONTA_BRASIL,
       SUBSTR(C.DIGITO_CONTA, -1) AS DIGITO_CONTA_BRASIL,
       SUBSTR(CAST(B.CODIGO_BANCO AS VARCHAR(10)), 1, 3)
           || SUBSTR(A.CODIGO_AGENCIA, 1, 5)
           || CASE WHEN LENGTH(COALESCE(C.IDENTIFICACAO_EMPRESA, '')) >= 12
                   THEN SUBSTR(C.IDENTIFICACAO_EMPRESA, 1, 12)
                   ELSE SUBSTR('000000000000' || COALESCE(C.IDENTIFICACAO_EMPRESA, ''), -12) END
           AS CODIGO_CONVENIO_SANTANDER,
       H.DESCRICAO AS HISTORICO,
       EM.DESCRICAO AS TIPO_ESPECIE,
       TB.DESCRICAO AS DESCRICAO_BAIXA
  FROM VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P
  JOIN VANTO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
  JOIN VANTO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
  JOIN VANTO_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
  JOIN VANTO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VANTO_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = P.CODIGO_HISTORICO_BANCARIO
  LEFT JOIN VANTO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = P.CODIGO_ESPECIE_MOVIMENTO
  LEFT JOIN VANTO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA;

-- Items of an electronic payment as the remittance run writes them: one row per title item
-- (TIPO 'D') and per own-account transfer item (TIPO 'T'), with every column a layout reads,
-- prepared in the forms the layouts expect (dates as text, documents without separators).
-- DIAS_ATRASO counts from the title's original due date to the payment date; when the payment
-- date is a Monday, a due date on the weekend before counts from that Monday. The run's item
-- statement selects from this view for one payment and adds the count and total of the rows.
-- Favoured party: the modality record's, or for payee banks 399, 341 and 1 the supplier's where
-- the record leaves it empty. CPF_FORNECEDOR and CPF_FAVORECIDO are the document without '-',
-- '.' and '/': all characters but the last two, completed or cut with zeros on the right to 13,
-- then the last two (a transfer's CPF_FAVORECIDO is the document as stored).
-- CONTA_CORRENTE_HSBC carries all but the last character of a longer check digit, which alone
-- stays in DIGITO_CONTA_CORRENTE_HSBC. INFORMACAO_PIX is the favoured document's digits padded
-- to 14, the payee bank's ISPB and the account type.
CREATE VIEW VANTO_FIN.V_ITEM_ARQUIVO_PAGFOR AS
SELECT X.*,
       CASE WHEN X.DIAS_ATRASO > 0 THEN X.DIAS_ATRASO * X.MORA_DIARIA ELSE 0 END AS VALOR_MORA,
       SUBSTR(SUBSTR(NULLIF(REPLACE(REPLACE(REPLACE(X.CGC_FORNECEDOR, '-', ''), '.', ''), '/', ''), ''), 1, LENGTH(NULLIF(REPLACE(REPLACE(REPLACE(X.CGC_FORNECEDOR, '-', ''), '.', ''), '/', ''), '')) - 2) || '0000000000000', 1, 13)
             || SUBSTR(NULLIF(REPLACE(REPLACE(REPLACE(X.CGC_FORNECEDOR, '-', ''), '.', ''), '/', ''), ''), -2) AS CPF_FORNECEDOR,
       CASE WHEN X.TIPO = 'T' THEN X.CNPJ_FAVORECIDO
            ELSE SUBSTR(SUBSTR(NULLIF(REPLACE(REPLACE(REPLACE(X.CNPJ_FAVORECIDO, '-', ''), '.', ''), '/', ''), ''), 1, LENGTH(NULLIF(REPLACE(REPLACE(REPLACE(X.CNPJ_FAVORECIDO, '-', ''), '.', ''), '/', ''), '')) - 2) || '0000000000000', 1, 13)
             || SUBSTR(NULLIF(REPLACE(REPLACE(REPLACE(X.CNPJ_FAVORECIDO, '-', ''), '.', ''), '/', ''), ''), -2) END AS CPF_FAVORECIDO,
       CASE WHEN X.TIPO <> 'T' AND LENGTH(TRIM(X.DIGITO_CONTA_CORRENTE)) > 1
            THEN COALESCE(X.CONTA_CORRENTE, '')
                 || SUBSTR(TRIM(X.DIGITO_CONTA_CORRENTE), 1, LENGTH(TRIM(X.DIGITO_CONTA_CORRENTE)) - 1)
            ELSE X.CONTA_CORRENTE END AS CONTA_CORRENTE_HSBC,
       CASE WHEN X.TIPO = 'T' THEN X.DIGITO_CONTA_CORRENTE
            ELSE SUBSTR(TRIM(X.DIGITO_CONTA_CORRENTE), -1) END AS DIGITO_CONTA_CORRENTE_HSBC,
       CASE WHEN X.TIPO = 'T' THEN NULL
            ELSE COALESCE(CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(X.CNPJ_FAVORECIDO, '-', ''), '.', ''), '/', ''), ' ', '')) >= 14
                           THEN SUBSTR(REPLACE(REPLACE(REPLACE(REPLACE(X.CNPJ_FAVORECIDO, '-', ''), '.', ''), '/', ''), ' ', ''), 1, 14)
                           ELSE SUBSTR('00000000000000' || REPLACE(REPLACE(REPLACE(REPLACE(X.CNPJ_FAVORECIDO, '-', ''), '.', ''), '/', ''), ' ', ''), -14) END, '')
                 || COALESCE(X.CODIGO_ISPB, '') || COALESCE(X.TIPO_CONTA_TITULO_PAGAR, '') END AS INFORMACAO_PIX
  FROM (SELECT
         'D' AS TIPO,
         I.SEQUENCIAL_PAGAMENTO AS SEQUENCIAL_PAGAMENTO,
         I.SEQUENCIAL_ITEM_PAGAMENTO AS SEQUENCIAL_ITEM_PAGAMENTO,
         I.ID_TITULO_PAGAR_MODALIDADE AS ID_TITULO_PAGAR_MODALIDADE,
         T.SEQUENCIAL_TITULO_PAGAR AS SEQUENCIAL_TITULO_PAGAR,
         E.CODIGO_EMPRESA AS CODIGO_EMPRESA,
         E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,
         E.CGC AS CGC_EMPRESA,
         E.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA,
         T.NUMERO_TITULO AS NUMERO_TITULO,
         T.NUMERO_TITULO_BANCO AS NUMERO_TITULO_BANCO,
         STRFTIME('%Y%m%d', T.DATA_EMISSAO) AS DATA_EMISSAO,
         CASE WHEN M.CODIGO_BANCO = 399 THEN STRFTIME('%d%m%Y', T.DATA_VENCIMENTO) ELSE STRFTIME('%Y%m%d', T.DATA_VENCIMENTO) END AS DATA_VENCIMENTO,
         STRFTIME('%Y%m%d', T.DATA_DESCONTO) AS DATA_DESCONTO,
         T.DATA_DESCONTO AS DATA_DESCONTO1,
         T.DATA_VENCIMENTO_ORIGINAL AS DATA_VENCIMENTO_ORIGINAL,
         T.DATA_EMISSAO AS DATA_EMISSAO_SEM_FORMATO,
         T.DATA_VENCIMENTO AS DATA_VENCIMENTO_SEM_FORMATO,
         P.DATA_PAGAMENTO AS DATA_PAGAMENTO_SEM_FORMATO,
         T.TIPO_DESCONTO AS TIPO_DESCONTO,
         T.DESCONTO AS DESCONTO,
         T.DESCONTO_DIARIO AS DESCONTO_DIARIO,
         T.DESPESAS AS DESPESAS,
         T.ABATIMENTO AS ABATIMENTO,
         T.MULTA AS MULTA,
         T.MORA_DIARIA AS MORA_DIARIA,
         T.TAXA_BOLETO AS TAXA_BOLETO,
         CAST(COALESCE(JULIANDAY(DATE(P.DATA_PAGAMENTO)) - JULIANDAY(CASE WHEN STRFTIME('%w', P.DATA_PAGAMENTO) = '1' AND STRFTIME('%w', T.DATA_VENCIMENTO_ORIGINAL) = '6' THEN DATE(T.DATA_VENCIMENTO_ORIGINAL, '+2 days') WHEN STRFTIME('%w', P.DATA_PAGAMENTO) = '1' AND STRFTIME('%w', T.DATA_VENCIMENTO_ORIGINAL) = '0' THEN DATE(T.DATA_VENCIMENTO_ORIGINAL, '+1 day') ELSE DATE(T.DATA_VENCIMENTO_ORIGINAL) END), 0) AS INTEGER) AS DIAS_ATRASO,
         M.TIPO_DOCUMENTO AS TIPO_DOCUMENTO,
         M.DIGITO_CODIGO_BARRA AS DIGITO_CODIGO_BARRA,
         M.DATA_VENCIMENTO_BOLETO AS DATA_VENCIMENTO_BOLETO,
         M.DATA_PAGAMENTO_BOLETO AS DATA_PAGAMENTO_BOLETO,
         M.VALOR_DOCUMENTO AS VALOR_DOCUMENTO,
         M.CARTEIRA AS CARTEIRA,
         M.NOSSO_NUMERO AS NOSSO_NUMERO,
         M.FATOR_VENCIMENTO AS FATOR_VENCIMENTO,
         M.MODALIDADE_PAGAMENTO AS MODALIDADE_PAGAMENTO,
         MP.DESCRICAO AS DESCRICAO_MODALIDADE,
         M.CAMPO_LIVRE AS CAMPO_LIVRE,
         M.INSTRUCAO AS INSTRUCAO,
         M.FINALIDADE_DOC AS FINALIDADE_DOC,
         M.TIPO_CONTA AS TIPO_CONTA_TITULO_PAGAR,
         CASE WHEN TRIM(M.CODIGO_INDICE) = '1' THEN '9' ELSE M.CODIGO_INDICE END AS CODIGO_INDICE,
         M.CODIGO_INDICE AS CODIGO_MOEDA,
         F.TIPO_PESSOA AS TIPO_PESSOA,
         F.CODIGO_FORNECEDOR AS CODIGO_FORNECEDOR,
         F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR,
         COALESCE(F.ENDERECO, '') || ' ' || COALESCE(F.NUMERO, '') AS ENDERECO_FORNECEDOR,
         F.BAIRRO AS BAIRRO_FORNECEDOR,
         F.CIDADE AS CIDADE_FORNECEDOR,
         F.CEP AS CEP_FORNECEDOR,
         F.CGC AS CGC_FORNECEDOR,
         F.UF AS UF_FORNECEDOR,
         F.EMAIL AS EMAIL_FORNECEDOR,
         F.FONE AS FONE_FORNECEDOR,
         CASE WHEN M.CODIGO_BANCO = 33 THEN M.TIPO_CONTA WHEN M.TIPO_CONTA = 'CC' THEN '1' WHEN M.TIPO_CONTA = 'PP' THEN '2' WHEN NULLIF(TRIM(M.TIPO_CONTA), '') IS NULL THEN NULL ELSE CAST(CAST(M.TIPO_CONTA AS INTEGER) AS VARCHAR(2)) END AS TIPO_CONTA,
         M.CODIGO_BANCO AS CODIGO_BANCO_MODALIDADE,
         M.CODIGO_BANCO AS CODIGO_BANCO_FORNECEDOR,
         M.CODIGO_AGENCIA AS CODIGO_AGENCIA_FORNECEDOR,
         M.DIGITO_AGENCIA AS DIGITO_AGENCIA_FORNECEDOR,
         M.CONTA_CORRENTE AS CONTA_CORRENTE,
         M.DIGITO_CONTA_CORRENTE AS DIGITO_CONTA_CORRENTE,
         CASE WHEN NULLIF(M.RAZAO_SOCIAL_FAVORECIDO, '') IS NULL AND M.CODIGO_BANCO IN (399, 341, 1) THEN F.RAZAO_SOCIAL ELSE NULLIF(M.RAZAO_SOCIAL_FAVORECIDO, '') END AS RAZAO_SOCIAL_FAVORECIDO,
         CASE WHEN NULLIF(M.TIPO_PESSOA_FAVORECIDO, '') IS NULL AND M.CODIGO_BANCO IN (399, 341, 1) THEN F.TIPO_PESSOA ELSE NULLIF(M.TIPO_PESSOA_FAVORECIDO, '') END AS TIPO_PESSOA_FAVORECIDO,
         CASE WHEN NULLIF(TRIM(M.CNPJ_FAVORECIDO), '') IS NULL AND M.CODIGO_BANCO IN (399, 341, 1) THEN F.CGC ELSE NULLIF(TRIM(M.CNPJ_FAVORECIDO), '') END AS CNPJ_FAVORECIDO,
         STRFTIME('%H%M', M.HORA_CONSULTA_SALDO) AS HORA_CONSULTA_SALDO,
         M.VALOR AS VALOR_BRUTO,
         T.VALOR AS VALOR_NOMINAL_TITULO,
         M.CODIGO_COMPENSACAO AS CODIGO_COMPENSACAO,
         M.VALOR_HONORARIO AS VALOR_HONORARIO,
         M.VALOR_OUTRAS_ENTIDADES AS VALOR_OUTRAS_ENTIDADES,
         M.CODIGO_RASTREAMENTO AS CODIGO_RASTREAMENTO,
         M.CODIGO_MOTIVO_ALEGACAO AS CODIGO_MOTIVO_ALEGACAO,
         M.RECONHECIMENTO_DIVIDA AS RECONHECIMENTO_DIVIDA,
         M.MOEDA AS MOEDA,
         M.LINHA_DIGITAVEL_BOLETO AS LINHA_DIGITAVEL_BOLETO,
         M.CODIGO_BARRA_BOLETO AS CODIGO_BARRA_BOLETO,
         M.CODIGO_FILIAL AS CODIGO_FILIAL,
         M.COMP_TIPO_SERVICO AS COMP_TIPO_SERVICO,
         M.INDICATIVO_FORMA_PAGAMENTO AS INDICATIVO_FORMA_PAGAMENTO,
         M.RAZAO_SOCIAL_PAGADOR AS RAZAO_SOCIAL_PAGADOR,
         M.TIPO_PESSOA_PAGADOR AS TIPO_PESSOA_PAGADOR,
         M.CNPJ_CPF_PAGADOR AS CNPJ_CPF_PAGADOR,
         M.RAZAO_SOCIAL_SACADOR AS RAZAO_SOCIAL_SACADOR,
         M.TIPO_PESSOA_SACADOR AS TIPO_PESSOA_SACADOR,
         M.CNPJ_CPF_SACADOR AS CNPJ_CPF_SACADOR,
         PP.CODIGO AS CODIGO_PARAMETRO_PAG_INSS,
         M.TIPO_CONTRIBUINTE AS TIPO_CONTRIBUINTE,
         M.ID_CONTRIBUINTE AS ID_CONTRIBUINTE,
         M.NOME_CONTRIBUINTE AS NOME_CONTRIBUINTE,
         M.CODIGO_RECEITA_TRIBUTO AS CODIGO_RECEITA_TRIBUTO,
         M.NUMERO_REFERENCIA_TRIBUTO AS NUMERO_REFERENCIA_TRIBUTO,
         M.CODIGO_DIVIDA_ATIVA AS CODIGO_DIVIDA_ATIVA,
         M.INSCRICAO_ESTADUAL_TRIBUTO AS INSCRICAO_ESTADUAL_TRIBUTO,
         M.NUMERO_PARCELA_NOTIFICACAO AS NUMERO_PARCELA_NOTIFICACAO,
         M.EXERCICIO AS EXERCICIO,
         M.RENAVAM AS RENAVAM,
         M.NOVO_RENAVAM AS NOVO_RENAVAM,
         M.UNIDADE_FEDERATIVA AS UNIDADE_FEDERATIVA,
         M.CODIGO_MUNICIPIO AS CODIGO_MUNICIPIO,
         M.PLACA AS PLACA,
         M.VALOR_RECEITA_BRUTA_ACUMULADA AS VALOR_RECEITA_BRUTA_ACUMULADA,
         M.PAGAMENTO_FGTS AS PAGAMENTO_FGTS,
         M.ID_FGTS AS ID_FGTS,
         M.NUMERO_LACRE_CONECT_SOCIAL AS NUMERO_LACRE_CONECT_SOCIAL,
         M.DIGITO_LACRE_CONECT_SOCIAL AS DIGITO_LACRE_CONECT_SOCIAL,
         M.TIPO_CHAVE AS TIPO_CHAVE,
         M.CHAVE_PIX AS CHAVE_PIX,
         M.PIX_QRCODE AS PIX_QRCODE,
         BF.CODIGO_ISPB AS CODIGO_ISPB,
         BF.NOME AS NOME_BANCO_FORNECEDOR,
         CASE WHEN M.MODALIDADE_PAGAMENTO IN ('45', '47') THEN 1 ELSE 0 END AS REMESSA_PIX,
         T.OBSERVACAO_PAGFOR AS OBSERVACAO_PAGFOR,
         T.ORIGEM AS ORIGEM
          FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I
          JOIN VANTO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO
          JOIN VANTO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
          JOIN VANTO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
          JOIN VANTO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
          JOIN VANTO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
          JOIN VANTO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
          LEFT JOIN VANTO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
          LEFT JOIN VANTO_RH.PARAMETRO_PAGAMENTO_INSS PP ON PP.CODIGO = M.CODIGO_PARAMETRO_PAG_INSS
          LEFT JOIN VANTO_FIN.BANCO BF ON BF.CODIGO_BANCO = M.CODIGO_BANCO
          LEFT JOIN VANTO_FIN.MODALIDADE_PAGAMENTO MP
                 ON MP.CODIGO_BANCO = A.CODIGO_BANCO AND MP.MODALIDADE_PAGAMENTO = M.MODALIDADE_PAGAMENTO
        UNION ALL
        SELECT
         'T' AS TIPO,
         X.SEQUENCIAL_PAGAMENTO AS SEQUENCIAL_PAGAMENTO,
         X.ID_ITEM_PAGAMENTO_TRANSF AS SEQUENCIAL_ITEM_PAGAMENTO,
         NULL AS ID_TITULO_PAGAR_MODALIDADE,
         0 AS SEQUENCIAL_TITULO_PAGAR,
         EP.CODIGO_EMPRESA AS CODIGO_EMPRESA,
         EP.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,
         EP.CGC AS CGC_EMPRESA,
         EP.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA,
         SUBSTR(COALESCE(X.DOCUMENTO, '') || '/' || COALESCE(X.COMPLEMENTO, ''), 1, 35) AS NUMERO_TITULO,
         X.DOCUMENTO AS NUMERO_TITULO_BANCO,
         '00000000' AS DATA_EMISSAO,
         STRFTIME('%Y%m%d', P.DATA_PAGAMENTO) AS DATA_VENCIMENTO,
         '00000000' AS DATA_DESCONTO,
         NULL AS DATA_DESCONTO1,
         P.DATA_PAGAMENTO AS DATA_VENCIMENTO_ORIGINAL,
         NULL AS DATA_EMISSAO_SEM_FORMATO,
         P.DATA_PAGAMENTO AS DATA_VENCIMENTO_SEM_FORMATO,
         P.DATA_PAGAMENTO AS DATA_PAGAMENTO_SEM_FORMATO,
         'P' AS TIPO_DESCONTO,
         0 AS DESCONTO,
         0 AS DESCONTO_DIARIO,
         0 AS DESPESAS,
         0 AS ABATIMENTO,
         0 AS MULTA,
         0 AS MORA_DIARIA,
         0 AS TAXA_BOLETO,
         0 AS DIAS_ATRASO,
         '01' AS TIPO_DOCUMENTO,
         '0' AS DIGITO_CODIGO_BARRA,
         NULL AS DATA_VENCIMENTO_BOLETO,
         NULL AS DATA_PAGAMENTO_BOLETO,
         X.VALOR AS VALOR_DOCUMENTO,
         '0' AS CARTEIRA,
         NULL AS NOSSO_NUMERO,
         '0' AS FATOR_VENCIMENTO,
         X.MODALIDADE_PAGAMENTO AS MODALIDADE_PAGAMENTO,
         ' ' AS DESCRICAO_MODALIDADE,
         X.TIPO_DOC AS CAMPO_LIVRE,
         NULL AS INSTRUCAO,
         X.FINALIDADE_DOC AS FINALIDADE_DOC,
         X.TIPO_CONTA AS TIPO_CONTA_TITULO_PAGAR,
         '9' AS CODIGO_INDICE,
         '9' AS CODIGO_MOEDA,
         ED.TIPO_PESSOA AS TIPO_PESSOA,
         ED.CODIGO_EMPRESA AS CODIGO_FORNECEDOR,
         ED.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR,
         COALESCE(ED.ENDERECO, '') || ' ' || COALESCE(ED.NUMERO, '') AS ENDERECO_FORNECEDOR,
         ED.BAIRRO AS BAIRRO_FORNECEDOR,
         ED.CIDADE AS CIDADE_FORNECEDOR,
         ED.CEP AS CEP_FORNECEDOR,
         ED.CGC AS CGC_FORNECEDOR,
         ED.UF AS UF_FORNECEDOR,
         NULL AS EMAIL_FORNECEDOR,
         NULL AS FONE_FORNECEDOR,
         '1' AS TIPO_CONTA,
         NULL AS CODIGO_BANCO_MODALIDADE,
         AD.CODIGO_BANCO AS CODIGO_BANCO_FORNECEDOR,
         AD.CODIGO_AGENCIA AS CODIGO_AGENCIA_FORNECEDOR,
         AD.DIGITO_AGENCIA AS DIGITO_AGENCIA_FORNECEDOR,
         CAST(CD.NUMERO_CONTA AS VARCHAR(20)) AS CONTA_CORRENTE,
         CD.DIGITO_CONTA AS DIGITO_CONTA_CORRENTE,
         ED.RAZAO_SOCIAL AS RAZAO_SOCIAL_FAVORECIDO,
         ED.TIPO_PESSOA AS TIPO_PESSOA_FAVORECIDO,
         ED.CGC AS CNPJ_FAVORECIDO,
         NULL AS HORA_CONSULTA_SALDO,
         X.VALOR AS VALOR_BRUTO,
         X.VALOR AS VALOR_NOMINAL_TITULO,
         '' AS CODIGO_COMPENSACAO,
         0 AS VALOR_HONORARIO,
         0 AS VALOR_OUTRAS_ENTIDADES,
         NULL AS CODIGO_RASTREAMENTO,
         NULL AS CODIGO_MOTIVO_ALEGACAO,
         NULL AS RECONHECIMENTO_DIVIDA,
         NULL AS MOEDA,
         NULL AS LINHA_DIGITAVEL_BOLETO,
         NULL AS CODIGO_BARRA_BOLETO,
         NULL AS CODIGO_FILIAL,
         NULL AS COMP_TIPO_SERVICO,
         '1' AS INDICATIVO_FORMA_PAGAMENTO,
         NULL AS RAZAO_SOCIAL_PAGADOR,
         NULL AS TIPO_PESSOA_PAGADOR,
         NULL AS CNPJ_CPF_PAGADOR,
         NULL AS RAZAO_SOCIAL_SACADOR,
         NULL AS TIPO_PESSOA_SACADOR,
         NULL AS CNPJ_CPF_SACADOR,
         0 AS CODIGO_PARAMETRO_PAG_INSS,
         NULL AS TIPO_CONTRIBUINTE,
         NULL AS ID_CONTRIBUINTE,
         NULL AS NOME_CONTRIBUINTE,
         NULL AS CODIGO_RECEITA_TRIBUTO,
         NULL AS NUMERO_REFERENCIA_TRIBUTO,
         NULL AS CODIGO_DIVIDA_ATIVA,
         NULL AS INSCRICAO_ESTADUAL_TRIBUTO,
         NULL AS NUMERO_PARCELA_NOTIFICACAO,
         NULL AS EXERCICIO,
         NULL AS RENAVAM,
         NULL AS NOVO_RENAVAM,
         NULL AS UNIDADE_FEDERATIVA,
         NULL AS CODIGO_MUNICIPIO,
         NULL AS PLACA,
         NULL AS VALOR_RECEITA_BRUTA_ACUMULADA,
         NULL AS PAGAMENTO_FGTS,
         NULL AS ID_FGTS,
         NULL AS NUMERO_LACRE_CONECT_SOCIAL,
         NULL AS DIGITO_LACRE_CONECT_SOCIAL,
         NULL AS TIPO_CHAVE,
         NULL AS CHAVE_PIX,
         NULL AS PIX_QRCODE,
         NULL AS CODIGO_ISPB,
         NULL AS NOME_BANCO_FORNECEDOR,
         P.REMESSA_PIX AS REMESSA_PIX,
         '' AS OBSERVACAO_PAGFOR,
         'X' AS ORIGEM
          FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X
          JOIN VANTO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = X.SEQUENCIAL_PAGAMENTO
          JOIN VANTO_FIN.CONTA_CORRENTE CP ON CP.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
          JOIN VANTO_FIS.EMPRESA EP ON EP.CODIGO_EMPRESA = CP.CODIGO_EMPRESA
          JOIN VANTO_FIN.CONTA_CORRENTE CD ON CD.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO
          JOIN VANTO_FIN.AGENCIA AD ON AD.SEQUENCIAL_AGENCIA = CD.SEQUENCIAL_AGENCIA
          JOIN VANTO_FIS.EMPRESA ED ON ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA) X;

-- Batches of an electronic payment for the layouts that group details: one per distinct pair of
-- service type (FINALIDADE_DOC) and modality among the payment's items, numbered from 1 in that
-- order; items without a service type belong to no batch. QTDE_LOTES repeats the count of
-- batches on every row.
CREATE VIEW VANTO_FIN.V_LOTE_PAGFOR AS
SELECT L.SEQUENCIAL_PAGAMENTO,
       L.FINALIDADE_DOC,
       L.MODALIDADE_PAGAMENTO,
       ROW_NUMBER() OVER (PARTITION BY L.SEQUENCIAL_PAGAMENTO
                          ORDER BY L.FINALIDADE_DOC, L.MODALIDADE_PAGAMENTO) AS NUMERO_LOTE,
       COUNT(*) OVER (PARTITION BY L.SEQUENCIAL_PAGAMENTO) AS QTDE_LOTES
  FROM (SELECT I.SEQUENCIAL_PAGAMENTO, M.FINALIDADE_DOC, M.MODALIDADE_PAGAMENTO
          FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I
          JOIN VANTO_FIN.TITULO_PAGAR_MODALIDADE M
            ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
         WHERE NULLIF(M.FINALIDADE_DOC, '') IS NOT NULL
        UNION
        SELECT X.SEQUENCIAL_PAGAMENTO, X.FINALIDADE_DOC, X.MODALIDADE_PAGAMENTO
          FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X
         WHERE NULLIF(X.FINALIDADE_DOC, '') IS NOT NULL) L;
