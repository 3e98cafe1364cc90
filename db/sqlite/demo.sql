-- Demo data for the embedded SQLite backend: one paying company with an approved electronic
-- payment for every remittance layout, the banks' return occurrence codes, receivables for slip
-- and duplicata printing and cheque movements for the cheque screens.
--
-- Written with owner-qualified names like schema.sql and loaded after it through the same
-- owner-name mapping. The demo runs with the clock fixed at 2026-12-15 (a Tuesday); payment
-- dates fall between 15 and 18 December 2026, and the slips' due factors follow the FEBRABAN
-- rule that restarted the factor at 1000 on 22 February 2025.
--
-- Approved electronic payments (VANTO_FIN.PAGAMENTO_ELETRONICO.SEQUENCIAL_PAGAMENTO):
--    1  Bradesco, 500-character layout  bank 237   account 1   paid 2026-12-16
--    2  Itaú                            bank 341   account 2   paid 2026-12-16
--    3  Banco do Brasil                 bank 1     account 3   paid 2026-12-17
--    4  FEBRABAN CNAB 240 (Sicoob)      bank 756   account 4   paid 2026-12-15
--    5  Bradesco CNAB 240               bank 237   account 5   paid 2026-12-18
--    6  Santander                       bank 33    account 6   paid 2026-12-16
--    7  Real                            bank 356   account 7   paid 2026-12-17
--    8  Unibanco                        bank 409   account 8   paid 2026-12-16
--    9  HSBC                            bank 399   account 9   paid 2026-12-16
--   10  Safra                           bank 422   account 10  paid 2026-12-17
--   11  Citibank                        bank 745   account 11  paid 2026-12-18
--   12  an earlier Bradesco payment, sent, settled and reconciled (SITUACAO 'F')
--
-- Keys follow the payment: the title items of payment k are k01, k02, ... and each uses the
-- payable title and the modality record of the same key (item 203 pays title 203 through
-- modality record 203). Own-account transfers are 9k01, 9k02, ..., a range no title item uses, so
-- a reader that looks a key up in the wrong table finds nothing. Titles outside any payment are
-- 2001-2004 (open) and 3001-3007 (paid by cheque).
--
-- A bank register row is keyed by its code alone, and the bank's LEIAUTE_PAGFOR and export names
-- are the layout of its accounts. Bradesco takes two layouts: its row carries the 500-character one
-- and account 5's parameter row names the Bradesco CNAB 240 layout (file check key "CNAB 240", its
-- own generator and reader), so both are sent and read back side by side under bank 237; the
-- return screen tells the two kinds of file apart by the length of their records.
--
-- The remittance and return directories are relative folder names with their trailing separator;
-- the demo loader puts its output folder in front of them.

-- ---------------------------------------------------------------------------------------------
-- System tables
-- ---------------------------------------------------------------------------------------------

-- Supplier documents are checked by the remittance runs that honour the setting (it compares
-- with 1); slips print the invoice line of the cooperative's notes.
INSERT INTO VANTO.CONFIG_VANTO (ID, VALIDAR_CNPJ_CPF, OBRIGATORIO_BANCO_PAGAR, CODIGO_COOPERATIVA, IMPRESSAO_VENCIMENTO_FAT)
VALUES (1, 1, 0, 1, NULL);

INSERT INTO VANTO.PARAMETERS (NAME, VALUE)
VALUES ('Aurora Alimentos - Demonstração', 'Instalação de demonstração');

-- The error dialog looks for each text inside the raw error; the longest match wins. SQLite and
-- PostgreSQL wordings side by side.
INSERT INTO VANTO.MENSAGEM_ERRO (ID, PADRAO, MENSAGEM) VALUES
    (1, 'UNIQUE constraint failed', 'Registro já existe.'),
    (2, 'duplicate key value violates unique constraint', 'Registro já existe.'),
    (3, 'FOREIGN KEY constraint failed', 'Operação não permitida: o registro faz referência a um cadastro inexistente ou está em uso por outros registros.'),
    (4, 'violates foreign key constraint', 'Operação não permitida: o registro faz referência a um cadastro inexistente ou está em uso por outros registros.'),
    (5, 'NOT NULL constraint failed', 'Campo obrigatório não informado.'),
    (6, 'violates not-null constraint', 'Campo obrigatório não informado.'),
    (7, 'CHECK constraint failed', 'Valor não permitido para o campo.'),
    (8, 'database is locked', 'O banco de dados está ocupado com outra operação. Tente novamente em instantes.'),
    (9, 'attempt to write a readonly database', 'O banco de dados está aberto somente para leitura.');

-- The demo session's user works with both companies and may settle returns; CONSULTA may only
-- list and print them.
INSERT INTO VANTO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES
    ('DEMO', 1),
    ('DEMO', 2),
    ('CONSULTA', 1);

INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) VALUES
    ('DEMO', 1),
    ('CONSULTA', 0);

-- ---------------------------------------------------------------------------------------------
-- Ledger accounts and companies
-- ---------------------------------------------------------------------------------------------

INSERT INTO VANTO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CLASSIFICACAO, DESCRICAO) VALUES
    (11201, '1.1.2.01', 'Clientes nacionais'),
    (11202, '1.1.2.02', 'Clientes - produtores rurais'),
    (21101, '2.1.1.01', 'Fornecedores nacionais'),
    (21102, '2.1.1.02', 'Fornecedores - pessoas físicas'),
    (21103, '2.1.1.03', 'Fornecedores - serviços públicos'),
    (21301, '2.1.3.01', 'Impostos e contribuições a recolher'),
    (21302, '2.1.3.02', 'Encargos sociais a recolher'),
    (41105, '4.1.1.05', 'Despesas bancárias e de cobrança'),
    (41210, '4.1.2.10', 'Multas por atraso de pagamento'),
    (41220, '4.1.2.20', 'Juros de mora pagos'),
    (42110, '4.2.1.10', 'Descontos financeiros obtidos');

-- Company 1 pays every demo payment; company 2 receives the own-account transfers and is a
-- Simples Nacional company whose guides company 1 pays.
INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP,
                               CODIGO_DESPESA, CODIGO_MULTA, CODIGO_MORA_DIARIA, CODIGO_DESCONTO) VALUES
    (1, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', '241.085.378.114',
        'Avenida John Boyd Dunlop', '3850', 'Jardim Ipaussurama', 'Campinas', 'SP', '13060-803',
        41105, 41210, 41220, 42110),
    (2, 'Aurora Transportes e Logística Ltda', 'J', '41.853.062/0001-23', '796.304.182.114',
        'Rua Luiz Camilo de Camargo', '775', 'Jardim Santana', 'Hortolândia', 'SP', '13184-690',
        41105, 41210, 41220, 42110);

-- Cheques of company 1 repeat the amount in figures on the words line.
INSERT INTO VANTO_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIMIR_VALOR_EXTENSO) VALUES
    (1, 1),
    (2, 0);

-- ---------------------------------------------------------------------------------------------
-- Banks
-- ---------------------------------------------------------------------------------------------

-- Paying banks: the layout key the file check uses, the generator and reader exports, the
-- version and density the CNAB 240 headers carry (the other layouts write their own constants),
-- and the cheque form. Most forms hold one cheque per page at six lines per inch; the Banco do
-- Brasil form holds two side by side at eight lines per inch. Citibank sends no return file, so
-- it names no reader. The default account is the company's paying account at the bank.
INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB, LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, DENSIDADE_GRAVACAO_PAGFOR,
                             REMESSA_PAGAMENTO_ELETRONICO, RETORNO_PAGAMENTO_ELETRONICO, SEQUENCIAL_CONTA_CORRENTE,
                             QUANTIDADE_LINHAS, LARGURA, QUANTIDADE_CHEQUES, IMPRESSAO_OITAVOS,
                             LINHA_VALOR, COLUNA_VALOR, LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, COLUNA_EXTENSO2,
                             LINHA_NOMINAL, COLUNA_NOMINAL, LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO) VALUES
    (237, 'Banco Bradesco S.A.', '60746948', 'CNAB 500', NULL, NULL,
        'ex_gera_pagamento_eletronico_bradesco', 'ex_processar_retorno_bradesco', 1,
        20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70),
    (341, 'Itaú Unibanco S.A.', '60701190', 'CNAB 240', '080', '01600',
        'ex_gera_pagamento_eletronico_itau', 'ex_processar_retorno_itau', 2,
        20, 80, 1, 0, 2, 60, 5, 15, 7, 3, 9, 7, 11, 35, 11, 71),
    (1, 'Banco do Brasil S.A.', '00000000', 'CNAB 240', '030', '01600',
        'ex_gera_pagamento_eletronico_brasil', 'ex_processar_retorno_brasil', 3,
        26, 80, 2, 1, 3, 58, 7, 14, 9, 3, 12, 6, 15, 34, 15, 70),
    (756, 'Banco Cooperativo Sicoob S.A.', '02038232', 'CNAB 240', '089', '01600',
        'ex_gera_pagamento_eletronico_cnab240', 'ex_processar_retorno_cnab240', 4,
        20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70),
    (33, 'Banco Santander (Brasil) S.A.', '90400888', 'CNAB 240', '060', '01600',
        'ex_gera_pagamento_eletronico_santander', 'ex_processar_retorno_santander', 6,
        20, 80, 1, 0, 2, 59, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70),
    (356, 'Banco Real S.A.', '33066408', 'CNAB 240', '040', '01600',
        'ex_gera_pagamento_eletronico_real', 'ex_processar_retorno_real', 7,
        20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70),
    (409, 'Unibanco - União de Bancos Brasileiros S.A.', '33700394', 'CNAB 320', NULL, NULL,
        'ex_gera_pagamento_eletronico_unibanco', 'ex_processar_retorno_unibanco', 8,
        20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70),
    (399, 'HSBC Bank Brasil S.A.', '01701201', 'CNAB 240', '020', '01600',
        'ex_gera_pagamento_eletronico_hsbc', 'ex_processar_retorno_hsbc', 9,
        20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70),
    (422, 'Banco Safra S.A.', '58160789', 'CNAB 400', NULL, NULL,
        'ex_gera_pagamento_eletronico_safra', 'ex_processar_retorno_safra', 10,
        20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70),
    (745, 'Banco Citibank S.A.', '33479023', 'CNAB 600', NULL, NULL,
        'ex_gera_pagamento_eletronico_citibank', NULL, 11,
        20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70);

-- Banks the suppliers keep their accounts at (their ISPB goes into PIX and TED records).
INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB) VALUES
    (104, 'Caixa Econômica Federal', '00360305'),
    (260, 'Nu Pagamentos S.A. - Instituição de Pagamento', '18236120'),
    (77, 'Banco Inter S.A.', '00416968'),
    (748, 'Banco Cooperativo Sicredi S.A.', '01181521'),
    (41, 'Banco do Estado do Rio Grande do Sul S.A.', '92702067');

-- Payment modalities of each paying bank's layout, as the remittance messages name them.
INSERT INTO VANTO_FIN.MODALIDADE_PAGAMENTO (CODIGO_BANCO, MODALIDADE_PAGAMENTO, DESCRICAO) VALUES
    (237, '01', 'Crédito em conta corrente'),
    (237, '02', 'Cheque OP (ordem de pagamento)'),
    (237, '03', 'DOC COMPE'),
    (237, '05', 'Crédito em conta real time'),
    (237, '07', 'TED CIP'),
    (237, '08', 'TED STR'),
    (237, '30', 'Rastreamento de títulos'),
    (237, '31', 'Pagamento de títulos'),
    -- Codes of the CNAB 240 layout that the 500-character one leaves free; where both use a code
    -- the 500-character meaning stands, as in the occurrence table.
    (237, '11', 'Pagamento de contas e tributos com código de barras'),
    (237, '16', 'Tributo - DARF normal'),
    (237, '17', 'Tributo - GPS'),
    (237, '18', 'Tributo - DARF simples'),
    (237, '22', 'Tributo - GARE-SP ICMS'),
    (237, '41', 'TED - outra titularidade'),
    (237, '43', 'TED - mesma titularidade'),
    (237, '45', 'PIX transferência'),
    (237, '47', 'PIX QR code'),
    (341, '01', 'Crédito em conta corrente Itaú'),
    (341, '02', 'Cheque pagamento / administrativo'),
    (341, '03', 'DOC C'),
    (341, '05', 'Crédito em conta poupança'),
    (341, '06', 'Crédito em conta corrente mesma titularidade'),
    (341, '07', 'DOC D'),
    (341, '10', 'Ordem de pagamento à disposição'),
    (341, '13', 'Pagamento de concessionárias'),
    (341, '16', 'DARF normal'),
    (341, '17', 'GPS - Guia da Previdência Social'),
    (341, '18', 'DARF simples'),
    (341, '22', 'GARE-SP ICMS'),
    (341, '25', 'IPVA'),
    (341, '27', 'DPVAT'),
    (341, '30', 'Pagamento de títulos em cobrança no Itaú'),
    (341, '31', 'Pagamento de títulos em cobrança em outros bancos'),
    (341, '41', 'TED - outro titular'),
    (341, '43', 'TED - mesmo titular'),
    (341, '45', 'PIX transferência'),
    (341, '47', 'PIX QR code'),
    (1, '01', 'Crédito em conta corrente'),
    (1, '02', 'Cheque pagamento / administrativo'),
    (1, '03', 'DOC / TED'),
    (1, '04', 'Cartão salário'),
    (1, '05', 'Crédito em conta poupança'),
    (1, '10', 'Ordem de pagamento'),
    (1, '11', 'Pagamento de contas e tributos com código de barras'),
    (1, '16', 'Tributo - DARF normal'),
    (1, '17', 'Tributo - GPS'),
    (1, '18', 'Tributo - DARF simples'),
    (1, '21', 'Tributo - DARJ'),
    (1, '22', 'Tributo - GARE-SP ICMS'),
    (1, '23', 'Tributo - GARE-SP DR'),
    (1, '24', 'Tributo - GARE-SP ITCMD'),
    (1, '30', 'Liquidação de títulos do próprio banco'),
    (1, '31', 'Pagamento de títulos de outros bancos'),
    (756, '01', 'Crédito em conta corrente'),
    (756, '02', 'Cheque pagamento / administrativo'),
    (756, '03', 'DOC / TED'),
    (756, '05', 'Crédito em conta poupança'),
    (756, '11', 'Pagamento de contas e tributos com código de barras'),
    (756, '16', 'Tributo - DARF normal'),
    (756, '17', 'Tributo - GPS'),
    (756, '18', 'Tributo - DARF simples'),
    (756, '30', 'Liquidação de títulos do próprio banco'),
    (756, '31', 'Pagamento de títulos de outros bancos'),
    (756, '41', 'TED - outra titularidade'),
    (756, '43', 'TED - mesma titularidade'),
    (33, '01', 'Crédito em conta corrente'),
    (33, '03', 'DOC / TED'),
    (33, '05', 'Crédito em conta poupança'),
    (33, '10', 'Ordem de pagamento'),
    (33, '11', 'Pagamento de contas e tributos com código de barras'),
    (33, '16', 'Tributo - DARF normal'),
    (33, '17', 'Tributo - GPS'),
    (33, '18', 'Tributo - DARF simples'),
    (33, '22', 'Tributo - GARE-SP ICMS'),
    (33, '25', 'Tributo - IPVA'),
    (33, '26', 'Tributo - Licenciamento'),
    (33, '27', 'Tributo - DPVAT'),
    (33, '30', 'Liquidação de títulos do próprio banco'),
    (33, '31', 'Pagamento de títulos de outros bancos'),
    (356, '01', 'Crédito em conta corrente'),
    (356, '03', 'DOC / TED'),
    (356, '05', 'Crédito em conta poupança'),
    (356, '11', 'Pagamento de contas e tributos com código de barras'),
    (356, '16', 'Tributo - DARF normal'),
    (356, '17', 'Tributo - GPS'),
    (356, '18', 'Tributo - DARF simples'),
    (356, '22', 'Tributo - GARE-SP ICMS'),
    (356, '25', 'Tributo - IPVA'),
    (356, '26', 'Tributo - Licenciamento'),
    (356, '27', 'Tributo - DPVAT'),
    (356, '30', 'Liquidação de títulos do próprio banco'),
    (356, '31', 'Pagamento de títulos de outros bancos'),
    (409, '01', 'Crédito em conta'),
    (409, '02', 'DOC / TED'),
    (409, '03', 'Ordem de crédito (OC)'),
    (409, '04', 'Cheque administrativo'),
    (409, '05', 'DARF simples'),
    (409, '06', 'DARF'),
    (409, '07', 'GPS'),
    (409, '30', 'Cobrança Unibanco'),
    (409, '31', 'Cobrança de outros bancos'),
    (399, '01', 'Crédito em conta corrente HSBC'),
    (399, '02', 'Cheque administrativo'),
    (399, '03', 'DOC / TED'),
    (399, '05', 'Crédito em conta poupança'),
    (399, '07', 'Ordem de pagamento'),
    (399, '30', 'Liquidação de títulos HSBC'),
    (399, '31', 'Pagamento de títulos de outros bancos'),
    (399, '34', 'GPS - Guia da Previdência Social'),
    (422, 'CC', 'Crédito em conta corrente Safra'),
    (422, 'DOC', 'DOC'),
    (422, 'TED', 'TED'),
    (422, 'CHQ', 'Cheque administrativo'),
    (422, 'COB', 'Cobrança Safra'),
    (422, 'CAB', 'Cobrança de outros bancos'),
    (745, '071', 'DOC'),
    (745, '072', 'Transferência entre contas Citibank'),
    (745, '073', 'Cheque administrativo'),
    (745, '081', 'Pagamento de título bancário'),
    (745, '083', 'TED');

-- ---------------------------------------------------------------------------------------------
-- Return occurrence codes
-- ---------------------------------------------------------------------------------------------
-- NIVEL: 1 the bank refused or could not carry out the payment, 2 a notice (scheduled, changed,
-- cancelled on request), 3 the payment was made; level 3 codes stay off the return listing's
-- "Problemas Encontrados".

-- Bradesco, 500-character layout. The Bradesco CNAB 240 reader looks its codes up under 237 too
-- (the bank code its files carry), so the FEBRABAN codes are added to 237 further down wherever
-- this table leaves them free; where both use a code, this table's meaning stands.
INSERT INTO VANTO_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO, NIVEL) VALUES
    (237, 'AA', 'Arquivo duplicado', 1),
    (237, 'AB', 'Data limite para desconto sem valor correspondente', 1),
    (237, 'AC', 'Tipo de serviço inválido', 1),
    (237, 'AD', 'Modalidade de pagamento inválida', 1),
    (237, 'AE', 'Tipo de inscrição e identificação do pagador incompatíveis', 1),
    (237, 'AF', 'Valores não numéricos ou zerados', 1),
    (237, 'AG', 'Tipo de inscrição e identificação do favorecido incompatíveis', 1),
    (237, 'AJ', 'Tipo de movimento inválido', 1),
    (237, 'AL', 'Banco, agência ou conta inválido', 1),
    (237, 'AM', 'Agência do favorecido inválida', 1),
    (237, 'AN', 'Conta corrente do favorecido inválida', 1),
    (237, 'AO', 'Nome do favorecido não informado', 1),
    (237, 'AQ', 'Tipo de moeda inválido', 1),
    (237, 'AT', 'CNPJ/CPF do favorecido inválido', 1),
    (237, 'AU', 'Endereço do favorecido não informado', 1),
    (237, 'AX', 'CEP do favorecido inválido', 1),
    (237, 'AY', 'Alteração inválida: banco anterior Bradesco', 1),
    (237, 'AZ', 'Código de banco do favorecido inválido', 1),
    (237, 'BD', 'Pagamento agendado', 2),
    (237, 'BE', 'Hora de gravação inválida', 1),
    (237, 'BF', 'Identificação da empresa no banco inválida', 1),
    (237, 'BG', 'CNPJ/CPF do pagador inválido', 1),
    (237, 'BH', 'Tipo de inscrição do favorecido inválido', 1),
    (237, 'BI', 'Data de vencimento inválida ou não preenchida', 1),
    (237, 'BJ', 'Data de emissão do documento inválida', 1),
    (237, 'BK', 'Tipo de inscrição do favorecido não permitido', 1),
    (237, 'BL', 'Data limite para desconto inválida', 1),
    (237, 'BM', 'Data para efetivação do pagamento inválida', 1),
    (237, 'BN', 'Data para efetivação anterior à do processamento', 1),
    (237, 'BO', 'Cliente não cadastrado', 1),
    (237, 'BP', 'Identificação de título Bradesco divergente da original', 1),
    (237, 'BQ', 'Data do documento posterior ao vencimento', 1),
    (237, 'BT', 'Desautorização efetuada', 2),
    (237, 'BU', 'Alteração efetuada', 2),
    (237, 'BV', 'Exclusão efetuada', 2),
    (237, 'BW', 'Pagamento efetuado', 3),
    (237, 'CD', 'Código de barras: valor do título divergente ou inválido', 1),
    (237, 'F0', 'Agendamento em atraso não permitido pelo convênio', 1),
    (237, 'F1', 'Tentativa de agendamento com desconto fora do prazo', 1),
    (237, 'F3', 'Alteração inválida: confirmação de débito já efetuada', 1),
    (237, 'F4', 'Falta o registro trailler', 1),
    (237, 'F5', 'Valor do trailler não confere', 1),
    (237, 'F6', 'Quantidade de registros do trailler não confere', 1),
    (237, 'F8', 'Pagamento enviado após o horário estipulado', 1),
    (237, 'F9', 'Inclusão de registro já existente no histórico', 1),
    (237, 'FA', 'Código de origem inválido', 1),
    (237, 'FB', 'Data de gravação do arquivo inválida', 1),
    (237, 'FC', 'Tipo de documento inválido', 1),
    (237, 'FD', 'Valor da parcela inválido', 1),
    (237, 'FE', 'Número de pagamento inválido', 1),
    (237, 'FF', 'Valor do desconto sem data limite', 1),
    (237, 'FG', 'Data limite para desconto posterior ao vencimento', 1),
    (237, 'FH', 'Falta número e/ou série do documento', 1),
    (237, 'FJ', 'Soma dos valores não confere', 1),
    (237, 'FK', 'Falta valor de pagamento', 1),
    (237, 'FL', 'Modalidade de pagamento inválida para o contrato', 1),
    (237, 'FM', 'Código de movimento inválido', 1),
    (237, 'FN', 'Inclusão de registro já existente', 1),
    (237, 'FO', 'Alteração de registro inexistente', 1),
    (237, 'FS', 'Título em agendamento: pedido de confirmação', 2),
    (237, 'FT', 'Tipo de inscrição do pagador inválido', 1),
    (237, 'FU', 'Contrato inexistente ou inativo', 1),
    (237, 'FV', 'Cliente com convênio cancelado', 1),
    (237, 'FW', 'Valor autorizado inferior ao original', 1),
    (237, 'FX', 'Falta o registro header', 1),
    (237, 'GA', 'Tipo de DOC/TED inválido', 1),
    (237, 'GB', 'Número do DOC/TED inválido', 1),
    (237, 'GC', 'Finalidade do DOC/TED inválida ou inexistente', 1),
    (237, 'GD', 'Conta corrente do favorecido encerrada ou bloqueada', 1),
    (237, 'GE', 'Conta corrente do favorecido não recadastrada', 1),
    (237, 'GF', 'Inclusão de pagamento pela modalidade 30 não permitida', 1),
    (237, 'GG', 'Campo livre do código de barras (linha digitável) inválido', 1),
    (237, 'GH', 'Dígito verificador do código de barras inválido', 1),
    (237, 'GI', 'Código da moeda da linha digitável inválido', 1),
    (237, 'GJ', 'Conta poupança do favorecido inválida', 1),
    (237, 'GM', 'Pagamento três dias após o vencimento', 1),
    (237, 'GN', 'Conta complementar inválida', 1),
    (237, 'GO', 'Inclusão de DOC/TED para o banco 237 não permitida', 1),
    (237, 'GP', 'CNPJ/CPF do favorecido divergente do cadastro do banco', 1),
    (237, 'GR', 'Alteração inválida: pagamento já enviado à agência pagadora', 1),
    (237, 'GS', 'Limite de pagamento excedido: procure o gerente da agência', 1),
    (237, 'GT', 'Limite vencido ou a vencer em 30 dias', 1),
    (237, 'GU', 'Pagamento agendado por aumento de limite ou redução do total autorizado', 2),
    (237, 'GV', 'Cheque OP estornado conforme pedido', 2),
    (237, 'GX', 'Cheque OP com data limite vencida', 1),
    (237, 'GZ', 'Conta corrente do pagador encerrada ou bloqueada', 1),
    (237, 'HA', 'Agendado, débito sob consulta de saldo', 2),
    (237, 'HB', 'Pagamento não efetuado: saldo insuficiente', 1),
    (237, 'HC', 'Pagamento não efetuado: saldo insuficiente e conta com cadastro no DVL', 1),
    (237, 'HD', 'Pagamento não efetuado: saldo insuficiente e conta bloqueada', 1),
    (237, 'HE', 'Data de vencimento ou pagamento fora do prazo de operação do banco', 1),
    (237, 'HF', 'Processado e debitado', 3),
    (237, 'HG', 'Processado e não debitado por saldo insuficiente', 1),
    (237, 'HI', 'Cheque OP emitido nesta data', 2),
    (237, 'JA', 'Código de lançamento inválido', 1),
    (237, 'JB', 'DOC/TED/título devolvido e estornado', 1),
    (237, 'JC', 'Modalidade alterada de 07 (TED CIP) para 08 (TED STR)', 2),
    (237, 'JE', 'Modalidade alterada de 08 (TED STR) para 07 (TED CIP)', 2),
    (237, 'JH', 'Horário de consulta de saldo após o encerramento da rotina', 1),
    (237, 'JI', 'Modalidade alterada de 01 (crédito em conta) para 05 (crédito em conta real time)', 2),
    (237, 'JJ', 'Horário de agendamento inválido', 1),
    (237, 'JK', 'Tipo de conta inválido para a modalidade DOC/TED', 1),
    (237, 'JN', 'Modalidade alterada de 05 (crédito em conta real time) para 01 (crédito em conta)', 2),
    (237, 'JP', 'Pagamento com limite de TED excedido: procure o gerente da agência', 1),
    (237, 'KP', 'Pagador não cadastrado no Pag-For', 1),
    (237, 'KR', 'Banco destinatário não operante nesta data', 1),
    (237, 'KT', 'Data de efetivação alterada para o próximo movimento', 2),
    (237, 'LA', 'Agendado sob lista de débito', 2),
    (237, 'LB', 'Pagamento não autorizado sob lista de débito', 1),
    (237, 'LK', 'Tipo de conta do favorecido inválido', 1),
    (237, 'LL', 'Nome do favorecido inconsistente', 1),
    (237, 'MD', 'Titularidade diferente para o tipo de conta', 1),
    (237, 'ME', 'Data de pagamento alterada devido a feriado local', 2),
    (237, 'MF', 'Alegação efetuada', 2),
    (237, 'MG', 'Alegação não efetuada: motivo da alegação ou reconhecimento da dívida inconsistente', 1),
    (237, 'TR', 'Agência/conta do favorecido alterada por transferência de agência', 2),
    (237, 'YA', 'Título não encontrado', 1),
    (237, 'ZK', 'Boleto já liquidado', 1);

-- FEBRABAN CNAB 240 occurrence codes, shared by the banks whose readers follow the standard
-- (Banco do Brasil, Santander, Real, HSBC, Sicoob) and completing Bradesco's table.
WITH FEBRABAN (DIGITO_BANCARIO, DESCRICAO, NIVEL) AS (VALUES
    ('00', 'Crédito ou débito efetivado', 3),
    ('01', 'Insuficiência de fundos: débito não efetuado', 1),
    ('02', 'Crédito ou débito cancelado pelo pagador/credor', 2),
    ('03', 'Débito autorizado pela agência: efetuado', 3),
    ('AA', 'Controle inválido', 1),
    ('AB', 'Tipo de operação inválido', 1),
    ('AC', 'Tipo de serviço inválido', 1),
    ('AD', 'Forma de lançamento inválida', 1),
    ('AE', 'Tipo/número de inscrição inválido', 1),
    ('AF', 'Código de convênio inválido', 1),
    ('AG', 'Agência/conta corrente/DV inválido', 1),
    ('AH', 'Número sequencial do registro no lote inválido', 1),
    ('AI', 'Código de segmento de detalhe inválido', 1),
    ('AJ', 'Tipo de movimento inválido', 1),
    ('AK', 'Código da câmara de compensação do banco favorecido/depositário inválido', 1),
    ('AL', 'Código do banco favorecido, instituição de pagamento ou depositário inválido', 1),
    ('AM', 'Agência mantenedora da conta corrente do favorecido inválida', 1),
    ('AN', 'Conta corrente/DV/conta de pagamento do favorecido inválido', 1),
    ('AO', 'Nome do favorecido não informado', 1),
    ('AP', 'Data do lançamento inválida', 1),
    ('AQ', 'Tipo/quantidade da moeda inválido', 1),
    ('AR', 'Valor do lançamento inválido', 1),
    ('AS', 'Aviso ao favorecido: identificação inválida', 1),
    ('AT', 'Tipo/número de inscrição do favorecido inválido', 1),
    ('AU', 'Logradouro do favorecido não informado', 1),
    ('AV', 'Número do local do favorecido não informado', 1),
    ('AW', 'Cidade do favorecido não informada', 1),
    ('AX', 'CEP/complemento do favorecido inválido', 1),
    ('AY', 'Sigla do estado do favorecido inválida', 1),
    ('AZ', 'Código/nome do banco depositário inválido', 1),
    ('BA', 'Código/nome da agência depositária não informado', 1),
    ('BB', 'Seu número inválido', 1),
    ('BC', 'Nosso número inválido', 1),
    ('BD', 'Inclusão efetuada com sucesso', 2),
    ('BE', 'Alteração efetuada com sucesso', 2),
    ('BF', 'Exclusão efetuada com sucesso', 2),
    ('BG', 'Agência/conta impedida legalmente', 1),
    ('CA', 'Código de barras: código do banco inválido', 1),
    ('CB', 'Código de barras: código da moeda inválido', 1),
    ('CC', 'Código de barras: dígito verificador geral inválido', 1),
    ('CD', 'Código de barras: valor do título inválido', 1),
    ('CE', 'Código de barras: campo livre inválido', 1),
    ('CF', 'Valor do documento inválido', 1),
    ('CG', 'Valor do abatimento inválido', 1),
    ('CH', 'Valor do desconto inválido', 1),
    ('CI', 'Valor de mora inválido', 1),
    ('CJ', 'Valor da multa inválido', 1),
    ('CK', 'Valor do IR inválido', 1),
    ('CL', 'Valor do ISS inválido', 1),
    ('CM', 'Valor do IOF inválido', 1),
    ('CN', 'Valor de outras deduções inválido', 1),
    ('CO', 'Valor de outros acréscimos inválido', 1),
    ('CP', 'Valor do INSS inválido', 1),
    ('HA', 'Lote não aceito', 1),
    ('HB', 'Inscrição da empresa inválida para o contrato', 1),
    ('HC', 'Convênio com a empresa inexistente ou inválido para o contrato', 1),
    ('HD', 'Agência/conta corrente da empresa inexistente ou inválida para o contrato', 1),
    ('HE', 'Tipo de serviço inválido para o contrato', 1),
    ('HF', 'Conta corrente da empresa com saldo insuficiente', 1),
    ('HG', 'Lote de serviço fora de sequência', 1),
    ('HH', 'Lote de serviço inválido', 1),
    ('HI', 'Arquivo não aceito', 1),
    ('HJ', 'Tipo de registro inválido', 1),
    ('HK', 'Código remessa/retorno inválido', 1),
    ('HL', 'Versão de layout inválida', 1),
    ('PA', 'PIX não efetivado', 1),
    ('PB', 'Transação interrompida por erro no PSP do recebedor', 1),
    ('PC', 'Conta transacional encerrada no PSP do recebedor', 1),
    ('PD', 'Tipo incorreto para a conta transacional especificada', 1),
    ('PE', 'Tipo de transação não suportado ou não autorizado na conta transacional', 1),
    ('PF', 'CPF/CNPJ do recebedor não confere com o titular da conta transacional', 1),
    ('PG', 'CPF/CNPJ do recebedor incorreto', 1),
    ('PH', 'Ordem rejeitada pelo PSP do recebedor', 1),
    ('PI', 'ISPB do PSP do pagador inválido ou inexistente', 1),
    ('PJ', 'Chave não cadastrada no DICT', 1),
    ('PK', 'QR code inválido ou vencido', 1),
    ('PL', 'Forma de iniciação inválida', 1),
    ('PM', 'Chave de pagamento inválida', 1),
    ('PN', 'Chave de pagamento não informada', 1),
    ('TA', 'Lote não aceito: totais do lote com diferença', 1),
    ('YA', 'Título não encontrado', 1),
    ('YB', 'Identificador de registro opcional inválido', 1),
    ('YC', 'Código padrão inválido', 1),
    ('YD', 'Código de ocorrência inválido', 1),
    ('YE', 'Complemento de ocorrência inválido', 1),
    ('YF', 'Alegação já informada', 1),
    ('ZA', 'Agência/conta do favorecido substituída', 2),
    ('ZB', 'Nome do favorecido divergente do cadastro da Receita Federal', 1),
    ('ZE', 'Título bloqueado na base', 1),
    ('ZI', 'Beneficiário divergente', 1),
    ('ZJ', 'Limite de pagamentos parciais excedido', 1),
    ('ZK', 'Boleto já liquidado', 1))
INSERT INTO VANTO_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO, NIVEL)
SELECT B.CODIGO_BANCO, F.DIGITO_BANCARIO, F.DESCRICAO, F.NIVEL
  FROM VANTO_FIN.BANCO B
 CROSS JOIN FEBRABAN F
 WHERE B.CODIGO_BANCO IN (1, 33, 237, 356, 399, 756)
   AND NOT EXISTS (SELECT 1
                     FROM VANTO_FIN.OCORRENCIA_RETORNO O
                    WHERE O.CODIGO_BANCO = B.CODIGO_BANCO
                      AND O.DIGITO_BANCARIO = F.DIGITO_BANCARIO);

-- Santander's own codes beside the standard ones.
INSERT INTO VANTO_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO, NIVEL) VALUES
    (33, 'B1', 'Bloqueado pendente de autorização', 2),
    (33, 'B3', 'Bloqueado pelo cliente', 1),
    (33, 'B8', 'Bloqueado pela validação de tributos', 1),
    (33, 'HU', 'Hora de envio inválida', 1),
    (33, 'XB', 'Número de inscrição do contribuinte inválido', 1),
    (33, 'XC', 'Código do pagamento, competência ou número de inscrição inválido', 1),
    (33, 'Z0', 'Conta com bloqueio', 1),
    (33, 'Z1', 'Conta fechada: é necessário ativar a conta', 1),
    (33, 'Z3', 'Conta cancelada', 1),
    (33, 'Z6', 'Dados do destinatário inválidos', 1),
    (33, 'Z7', 'Agência ou conta destinatária do crédito inválida', 1),
    (33, 'Z8', 'Divergência na titularidade', 1),
    (33, 'Z9', 'Conta destinatária do crédito encerrada', 1);

-- Itaú SISPAG.
INSERT INTO VANTO_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO, NIVEL) VALUES
    (341, '00', 'Pagamento efetuado', 3),
    (341, 'AE', 'Data de pagamento alterada', 2),
    (341, 'AG', 'Número do lote inválido', 1),
    (341, 'AH', 'Número sequencial do registro no lote inválido', 1),
    (341, 'AI', 'Produto demonstrativo de pagamento não contratado', 1),
    (341, 'AJ', 'Tipo de movimento inválido', 1),
    (341, 'AL', 'Código do banco favorecido inválido', 1),
    (341, 'AM', 'Agência do favorecido inválida', 1),
    (341, 'AN', 'Conta corrente do favorecido inválida', 1),
    (341, 'AO', 'Nome do favorecido inválido', 1),
    (341, 'AP', 'Data de pagamento, validade, lançamento, arrecadação ou apuração inválida', 1),
    (341, 'AQ', 'Quantidade de registros maior que 999999', 1),
    (341, 'AR', 'Valor arrecadado ou do lançamento inválido', 1),
    (341, 'BC', 'Nosso número inválido', 1),
    (341, 'BD', 'Pagamento agendado', 2),
    (341, 'BE', 'Pagamento agendado com forma alterada para OP', 2),
    (341, 'BI', 'CNPJ/CPF do favorecido no segmento J-52 ou B inválido', 1),
    (341, 'BL', 'Valor da parcela inválido', 1),
    (341, 'CD', 'CNPJ/CPF informado divergente do cadastrado', 1),
    (341, 'CE', 'Pagamento cancelado', 2),
    (341, 'CF', 'Valor do documento inválido', 1),
    (341, 'CG', 'Valor do abatimento inválido', 1),
    (341, 'CH', 'Valor do desconto inválido', 1),
    (341, 'CI', 'CNPJ, CPF, identificador ou inscrição estadual inválido', 1),
    (341, 'CJ', 'Valor da multa inválido', 1),
    (341, 'CK', 'Tipo de inscrição inválida', 1),
    (341, 'CL', 'Valor do INSS inválido', 1),
    (341, 'CM', 'Valor do COFINS inválido', 1),
    (341, 'CN', 'Conta não cadastrada', 1),
    (341, 'CO', 'Valor de outras entidades inválido', 1),
    (341, 'CP', 'Confirmação de OP cumprida', 3),
    (341, 'CQ', 'Soma das faturas difere do pagamento', 1),
    (341, 'CR', 'Valor do CSLL inválido', 1),
    (341, 'CS', 'Data de vencimento da fatura inválida', 1),
    (341, 'DV', 'DOC/TED devolvido pelo banco favorecido', 1),
    (341, 'EM', 'Confirmação de OP emitida', 2),
    (341, 'EX', 'Devolução de OP não sacada pelo favorecido', 1),
    (341, 'HA', 'Erro no header de lote', 1),
    (341, 'HM', 'Erro no header de arquivo', 1),
    (341, 'IB', 'Valor do documento inválido', 1),
    (341, 'IC', 'Valor do abatimento inválido', 1),
    (341, 'ID', 'Valor do desconto inválido', 1),
    (341, 'IE', 'Valor da mora inválido', 1),
    (341, 'IF', 'Valor da multa inválido', 1),
    (341, 'IG', 'Valor da dedução inválido', 1),
    (341, 'IH', 'Valor do acréscimo inválido', 1),
    (341, 'II', 'Data de vencimento inválida', 1),
    (341, 'IJ', 'Competência, período de referência ou parcela inválida', 1),
    (341, 'IK', 'Tributo não liquidável via SISPAG ou não conveniado com o Itaú', 1),
    (341, 'IL', 'Código de pagamento, empresa ou receita inválido', 1),
    (341, 'IM', 'Tipo e forma de pagamento não compatíveis', 1),
    (341, 'IN', 'Banco ou agência não cadastrados', 1),
    (341, 'IO', 'DAC, valor, competência ou identificador do lacre inválido', 1),
    (341, 'IP', 'DAC do código de barras inválido', 1),
    (341, 'IQ', 'Dívida ativa ou número de etiqueta inválido', 1),
    (341, 'IR', 'Pagamento alterado', 2),
    (341, 'IS', 'Concessionária não conveniada com o Itaú', 1),
    (341, 'IT', 'Valor do tributo inválido', 1),
    (341, 'IU', 'Valor da receita bruta acumulada inválido', 1),
    (341, 'IV', 'Número do documento de origem ou referência inválido', 1),
    (341, 'IX', 'Código do produto inválido', 1),
    (341, 'LA', 'Data de pagamento do lote alterada', 2),
    (341, 'NA', 'Pagamento cancelado por falta de autorização', 1),
    (341, 'NB', 'Identificação do tributo inválida', 1),
    (341, 'NC', 'Exercício (ano base) inválido', 1),
    (341, 'ND', 'Código RENAVAM não encontrado ou inválido', 1),
    (341, 'NE', 'UF inválida', 1),
    (341, 'NF', 'Código do município inválido', 1),
    (341, 'NG', 'Placa inválida', 1),
    (341, 'NH', 'Opção ou parcela de pagamento inválida', 1),
    (341, 'NI', 'Tributo já pago ou vencido', 1),
    (341, 'NR', 'Operação não realizada', 1),
    (341, 'PJ', 'Chave PIX não cadastrada no DICT', 1),
    (341, 'PK', 'QR code PIX inválido ou vencido', 1),
    (341, 'RJ', 'Registro rejeitado: conta em processo de abertura ou bloqueada', 1),
    (341, 'SS', 'Pagamento cancelado por insuficiência de saldo ou limite diário excedido', 1),
    (341, 'TA', 'Lote não aceito: totais do lote com diferença', 1),
    (341, 'TI', 'Titularidade inválida', 1);

-- Unibanco and Safra: provisional texts of the codes the readers take, to be replaced by the
-- banks' own tables. A Unibanco line with any code is a rejection; Safra's two-character code
-- comes with up to four three-character reasons.
INSERT INTO VANTO_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO, NIVEL) VALUES
    (409, '01', 'Agência ou conta do favorecido inválida', 1),
    (409, '02', 'Favorecido não identificado', 1),
    (409, '03', 'Saldo insuficiente na conta de débito', 1),
    (409, '04', 'Data de pagamento inválida', 1),
    (409, '05', 'Valor do pagamento inválido', 1),
    (409, '06', 'Código de barras inválido', 1),
    (409, '07', 'Pagamento em duplicidade', 1),
    (409, '08', 'CNPJ/CPF do favorecido inválido', 1),
    (409, '09', 'Pagamento cancelado a pedido da empresa', 2),
    (409, '10', 'Tributo não conveniado', 1),
    (422, '00', 'Pagamento efetuado', 3),
    (422, '11', 'Pagamento rejeitado', 1),
    (422, '12', 'Pagamento não efetuado por saldo insuficiente', 1),
    (422, '13', 'Pagamento não efetuado na data', 1),
    (422, '14', 'Pagamento cancelado', 2),
    (422, '15', 'Alteração rejeitada', 1),
    (422, '16', 'Exclusão rejeitada', 1),
    (422, '19', 'Pagamento devolvido pelo banco do favorecido', 1),
    (422, '20', 'Pagamento bloqueado', 1),
    (422, '21', 'Dados do favorecido divergentes', 1),
    (422, '001', 'Agência do favorecido inválida', 1),
    (422, '002', 'Conta do favorecido inválida', 1),
    (422, '003', 'CNPJ/CPF do favorecido inválido', 1),
    (422, '004', 'Nome do favorecido não informado', 1),
    (422, '005', 'Data de pagamento inválida', 1),
    (422, '006', 'Valor do pagamento inválido', 1),
    (422, '007', 'Código de barras inválido', 1),
    (422, '008', 'Nosso número inválido', 1),
    (422, '009', 'Banco do favorecido inválido', 1),
    (422, '010', 'Título já pago', 1),
    (422, '011', 'Saldo insuficiente na conta de débito', 1);

-- ---------------------------------------------------------------------------------------------
-- Branches, current accounts and electronic-payment parameters
-- ---------------------------------------------------------------------------------------------

INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME, ENDERECO) VALUES
    (1, 237, '3395', '2', 'Bradesco Campinas Centro', 'Rua Barão de Jaguara, 1116 - Centro - Campinas/SP'),
    (2, 341, '0912', NULL, 'Itaú Campinas Cambuí', 'Rua Maria Monteiro, 870 - Cambuí - Campinas/SP'),
    (3, 1, '3064', '4', 'Banco do Brasil Campinas Taquaral', 'Avenida Heitor Penteado, 1630 - Taquaral - Campinas/SP'),
    (4, 756, '3069', '0', 'Sicoob Campinas', 'Avenida Orosimbo Maia, 2100 - Vila Itapura - Campinas/SP'),
    (5, 237, '0478', '2', 'Bradesco Campinas Cambuí', 'Rua Coronel Quirino, 1201 - Cambuí - Campinas/SP'),
    (6, 33, '4512', NULL, 'Santander Campinas Guanabara', 'Avenida Brasil, 1285 - Jardim Guanabara - Campinas/SP'),
    (7, 356, '0753', '1', 'Real Campinas Castelo', 'Avenida Andrade Neves, 2005 - Castelo - Campinas/SP'),
    (8, 409, '0147', '3', 'Unibanco Campinas Centro', 'Avenida Francisco Glicério, 1071 - Centro - Campinas/SP'),
    (9, 399, '0765', NULL, 'HSBC Campinas Norte-Sul', 'Avenida Norte-Sul, 1470 - Jardim Chapadão - Campinas/SP'),
    (10, 422, '00400', NULL, 'Safra Campinas', 'Avenida José de Souza Campos, 900 - Nova Campinas - Campinas/SP'),
    (11, 745, '0001', NULL, 'Citibank São Paulo Paulista', 'Avenida Paulista, 1111 - Bela Vista - São Paulo/SP');

-- Accounts 1 to 11 are company 1's paying accounts, one per paying bank; 12 to 14 belong to
-- company 2 and receive the own-account transfers. The identification and agreement columns
-- carry what each bank assigned to the company: the Pag-For company code and debit account
-- (Bradesco 500), the payment agreements (Banco do Brasil, Sicoob, Bradesco Multipag), the
-- agreement code that completes Santander's (bank, branch, code), the HSBC and Safra client
-- codes. The bank contract's CNPJ is kept as digits: some layouts copy it without cleaning it.
-- HSBC's two check digits: account 9 keeps both in DIGITO_CONTA (the HSBC run moves the first
-- into the number); account 13, a transfer destination, keeps the first in the number, because
-- transfer items write the account as stored.
INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME,
                                      IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR, CNPJ_EMPRESA, CODIGO_CONVENIO_PAGFOR) VALUES
    (1, 1, 1, 128770, '5', 'Bradesco 128770-5 - Pagamentos', '04817362', '1287705', '34127985000132', NULL),
    (2, 2, 1, 45188, '4', 'Itaú 45188-4 - Fornecedores', NULL, NULL, '34127985000132', NULL),
    (3, 3, 1, 105472, 'X', 'Banco do Brasil 105472-X - Tributos', NULL, NULL, '34127985000132', '000487215'),
    (4, 4, 1, 148923, '7', 'Sicoob 148923-7 - Cooperativa', NULL, NULL, '34127985000132', '000315742'),
    (5, 5, 1, 245610, '0', 'Bradesco 245610-0 - Multipag', NULL, NULL, '34127985000132', '418273'),
    (6, 6, 1, 13004871, '2', 'Santander 13004871-2 - Fornecedores', '000012873645', NULL, '34127985000132', NULL),
    (7, 7, 1, 5712349, '8', 'Real 5712349-8 - Fornecedores', NULL, NULL, '34127985000132', NULL),
    (8, 8, 1, 128459, '6', 'Unibanco 128459-6 - Fornecedores', NULL, NULL, '34127985000132', NULL),
    (9, 9, 1, 53127, '84', 'HSBC 53127-84 - Fornecedores', '054321', NULL, '34127985000132', NULL),
    (10, 10, 1, 5812347, '1', 'Safra 5812347-1 - Fornecedores', '00918274', NULL, '34127985000132', NULL),
    (11, 11, 1, 3012845617, '0', 'Citibank 3012845617 - Fornecedores', NULL, NULL, '34127985000132', NULL),
    (12, 1, 2, 451238, '9', 'Bradesco 451238-9 - Aurora Transportes', NULL, NULL, '41853062000123', NULL),
    (13, 9, 2, 618423, '5', 'HSBC 61842-35 - Aurora Transportes', NULL, NULL, '41853062000123', NULL),
    (14, 2, 2, 38412, '1', 'Itaú 38412-1 - Aurora Transportes', NULL, NULL, '41853062000123', NULL);

-- Settlement parameters referred to by the accounts' electronic-payment parameters and by the
-- cheque movements.
INSERT INTO VANTO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO) VALUES
    (101, 'Pagamento eletrônico a fornecedores'),
    (102, 'Pagamento por cheque'),
    (103, 'Transferência entre contas'),
    (104, 'Tarifa bancária'),
    (105, 'Suprimento de caixa');

INSERT INTO VANTO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO) VALUES
    ('PGE', 'Pagamento eletrônico'),
    ('CHE', 'Cheque'),
    ('TRF', 'Transferência'),
    ('TAR', 'Tarifa'),
    ('DEP', 'Depósito');

INSERT INTO VANTO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES
    (1, 'Baixa por pagamento eletrônico'),
    (2, 'Baixa por cheque'),
    (3, 'Baixa manual');

-- NUMERO_PAGAMENTO is the number of the account's latest payment (the one in the demo),
-- SEQUENCIAL_PAGA_ELETRONICO the remittances sent so far.
INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, DIRETORIO_ARQUIVO_REMESSA, DIRETORIO_ARQUIVO_RETORNO,
                                                      NUMERO_PAGAMENTO, SEQUENCIAL_PAGA_ELETRONICO, QUANTIDADE_APROVACAO,
                                                      CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO) VALUES
    (1, 237, 'remessa/bradesco/', 'retorno/bradesco/', 152, 151, 2, 1, 'PGE', 101),
    (2, 341, 'remessa/itau/', 'retorno/itau/', 87, 86, 2, 1, 'PGE', 101),
    (3, 1, 'remessa/brasil/', 'retorno/brasil/', 64, 63, 2, 1, 'PGE', 101),
    (4, 756, 'remessa/cnab240/', 'retorno/cnab240/', 23, 22, 1, 1, 'PGE', 101),
    (6, 33, 'remessa/santander/', 'retorno/santander/', 41, 40, 1, 1, 'PGE', 101),
    (7, 356, 'remessa/real/', 'retorno/real/', 118, 117, 1, 1, 'PGE', 101),
    (8, 409, 'remessa/unibanco/', 'retorno/unibanco/', 77, 76, 1, 1, 'PGE', 101),
    (9, 399, 'remessa/hsbc/', 'retorno/hsbc/', 35, 34, 1, 1, 'PGE', 101),
    (10, 422, 'remessa/safra/', 'retorno/safra/', 19, 18, 1, 1, 'PGE', 101),
    (11, 745, 'remessa/citibank/', 'retorno/citibank/', 12, 11, 1, 1, 'PGE', 101);

-- Account 5 sends and reads back Bradesco's CNAB 240 files, not its bank's 500-character ones.
INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, DIRETORIO_ARQUIVO_REMESSA, DIRETORIO_ARQUIVO_RETORNO,
                                                      NUMERO_PAGAMENTO, SEQUENCIAL_PAGA_ELETRONICO, QUANTIDADE_APROVACAO,
                                                      CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO,
                                                      LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO, RETORNO_PAGAMENTO_ELETRONICO) VALUES
    (5, 237, 'remessa/bradescocnab240/', 'retorno/bradescocnab240/', 9, 8, 1, 1, 'PGE', 101,
        'CNAB 240', 'ex_gera_pagamento_eletronico_bradescocnab240', 'ex_processar_retorno_bradescocnab240');

-- ---------------------------------------------------------------------------------------------
-- Suppliers and tax-payment codes
-- ---------------------------------------------------------------------------------------------

-- Postal codes are stored as 99999-999 (the HSBC layout reads the suffix at characters 7 to 9).
INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP,
                                  EMAIL, FONE, CODIGO_CONTA_CONTABIL) VALUES
    (101, 'Moinho Paulista de Trigo S.A.', 'J', '52.714.638/0001-98', '527.146.385.112',
        'Rodovia Anhanguera', 'km 104', 'Distrito Industrial', 'Sumaré', 'SP', '13181-901',
        'contasareceber@moinhopaulista.com.br', '1938540200', 21101),
    (102, 'Embalagens Flexíveis Itapira Ltda', 'J', '23.095.714/0001-26', '230.957.147.110',
        'Avenida dos Italianos', '2210', 'Vila Ilze', 'Itapira', 'SP', '13976-190',
        'financeiro@flexitapira.com.br', '1938634100', 21101),
    (103, 'Laticínios Serra Azul S.A.', 'J', '61.720.395/0001-91', '617.203.953.115',
        'Estrada Municipal SRA-050', '1500', 'Zona Rural', 'Serra Azul', 'SP', '14230-000',
        'cobranca@serraazul.com.br', '1636591200', 21101),
    (104, 'Cerealista São Benedito Ltda', 'J', '09.348.127/0001-70', '093.481.272.116',
        'Rua Conselheiro Antônio Prado', '418', 'Vila Nova', 'Campinas', 'SP', '13073-025',
        'financeiro@cerealistasaobenedito.com.br', '1932413377', 21101),
    (105, 'Transportadora Rota Verde Ltda', 'J', '45.806.193/0001-00', '458.061.939.113',
        'Rodovia dos Bandeirantes', 'km 78', 'Jardim Bandeirantes', 'Louveira', 'SP', '13290-000',
        'faturamento@rotaverde.com.br', '1938786500', 21101),
    (106, 'Distribuidora de Bebidas Tietê Ltda', 'J', '70.291.356/0001-07', '702.913.560.117',
        'Avenida Cruzeiro do Sul', '2630', 'Canindé', 'São Paulo', 'SP', '03033-000',
        'cobranca@bebidastiete.com.br', '1133265800', 21101),
    (107, 'Frigorífico Vale do Paraíba Ltda', 'J', '18.634.529/0001-22', '186.345.299.117',
        'Avenida Independência', '5100', 'Jardim Independência', 'Taubaté', 'SP', '12031-001',
        'financeiro@frigovale.com.br', '1236258800', 21101),
    (108, 'Gráfica e Editora Alvorada Ltda', 'J', '55.180.732/0001-00', '551.807.323.113',
        'Rua Sacramento', '901', 'Centro', 'Campinas', 'SP', '13010-210',
        'contato@graficaalvorada.com.br', '1932346611', 21101),
    (109, 'Tecnologia Campinas Sistemas Ltda', 'J', '28.769.041/0001-66', NULL,
        'Rua Hermantino Coelho', '77', 'Mansões Santo Antônio', 'Campinas', 'SP', '13087-500',
        'financeiro@tecnocampinas.com.br', '1937052290', 21101),
    (110, 'Açúcar e Álcool Santa Helena S.A.', 'J', '64.902.518/0001-01', '649.025.182.116',
        'Fazenda Santa Helena', 's/n', 'Zona Rural', 'Rio das Pedras', 'SP', '13390-000',
        'cobranca@usinasantahelena.com.br', '1934939000', 21101),
    (111, 'Óleos Vegetais Cerrado Ltda', 'J', '13.578.624/0001-32', '10.582.647-2',
        'Avenida Perimetral Norte', '3300', 'Setor Industrial', 'Rio Verde', 'GO', '75905-020',
        'financeiro@oleoscerrado.com.br', '6436117000', 21101),
    (112, 'Manutenção Industrial Souza & Filhos Ltda', 'J', '37.416.259/0001-28', '374.162.595.113',
        'Rua Abolição', '1180', 'Swift', 'Campinas', 'SP', '13045-610',
        'souzaefilhos@manutencaosouza.com.br', '1932722045', 21101),
    (113, 'Paulo Henrique de Oliveira', 'F', '284.615.937-82', NULL,
        'Rua Mário Natividade', '215', 'Taquaral', 'Campinas', 'SP', '13075-170',
        'paulo.oliveira.fretes@gmail.com', '19991457730', 21102),
    (114, 'Mariana Costa Ribeiro', 'F', '319.874.056-84', NULL,
        'Rua Culto à Ciência', '433', 'Botafogo', 'Campinas', 'SP', '13020-060',
        'mariana.ribeiro.consultoria@gmail.com', '19988214506', 21102),
    (115, 'José Aparecido dos Santos', 'F', '107.593.864-39', NULL,
        'Sítio Boa Esperança', 's/n', 'Bairro dos Pires', 'Limeira', 'SP', '13486-899',
        NULL, '19997420318', 21102),
    (116, 'Energia Campinas Distribuidora S.A.', 'J', '08.327.619/0001-17', '083.276.198.118',
        'Rodovia Campinas-Mogi Mirim', 'km 2,5', 'Jardim Santana', 'Campinas', 'SP', '13088-900',
        'grandesclientes@energiacampinas.com.br', '1937568000', 21103),
    (117, 'Saneamento Campinas S.A.', 'J', '46.981.305/0001-22', '469.813.050.113',
        'Avenida da Saudade', '500', 'Ponte Preta', 'Campinas', 'SP', '13041-903',
        'atendimento@saneamentocampinas.com.br', '1937357000', 21103),
    (118, 'Telecom Interior S.A.', 'J', '12.659.037/0001-05', '126.590.376.112',
        'Avenida Governador Pedro de Toledo', '1400', 'Bonfim', 'Campinas', 'SP', '13070-752',
        'empresas@telecominterior.com.br', '1930255000', 21103),
    (119, 'Agropecuária Boa Safra Ltda', 'J', '30.217.586/0001-01', '302.175.868.112',
        'Estrada Mogi Mirim-Itapira', 'km 6', 'Zona Rural', 'Mogi Mirim', 'SP', '13806-170',
        'financeiro@boasafra.agr.br', '1938622700', 21101),
    (120, 'Secretaria da Receita Federal do Brasil', 'J', '00.394.460/0058-87', NULL,
        'Esplanada dos Ministérios', 'Bloco P', 'Zona Cívico-Administrativa', 'Brasília', 'DF', '70048-900',
        NULL, NULL, 21301),
    (121, 'Instituto Nacional do Seguro Social - INSS', 'J', '29.979.036/0001-40', NULL,
        'Setor de Autarquias Sul', 'Quadra 2', 'Asa Sul', 'Brasília', 'DF', '70070-946',
        NULL, NULL, 21302),
    (122, 'Secretaria da Fazenda e Planejamento do Estado de São Paulo', 'J', '46.377.222/0001-29', NULL,
        'Avenida Rangel Pestana', '300', 'Sé', 'São Paulo', 'SP', '01017-911',
        NULL, '1132432400', 21301),
    (123, 'Caixa Econômica Federal - FGTS', 'J', '00.360.305/0001-04', NULL,
        'Setor Bancário Sul', 'Quadra 4', 'Asa Sul', 'Brasília', 'DF', '70092-900',
        NULL, NULL, 21302),
    (124, 'Departamento Estadual de Trânsito de São Paulo', 'J', '15.519.361/0001-16', NULL,
        'Rua João Brícola', '32', 'Centro', 'São Paulo', 'SP', '01014-900',
        NULL, NULL, 21301),
    (125, 'Sementes Vale do Sol Ltda', 'J', '47.103.865/0001-47', '471.038.653.117',
        'Rua Campo de Pouso', '1045', 'Centro', 'Holambra', 'SP', '13825-000',
        'financeiro@sementesvaledosol.com.br', '1938021190', 21101),
    (126, 'Armazéns Gerais Sumaré Ltda', 'J', '25.864.179/0001-56', '258.641.793.117',
        'Avenida Emílio Bosco', '1955', 'Parque Franceschini', 'Sumaré', 'SP', '13172-650',
        'cobranca@armazenssumare.com.br', '1938839000', 21101),
    (127, 'Ricardo Almeida Prado', 'F', '452.736.180-53', NULL,
        'Rua Treze de Maio', '288', 'Centro', 'Valinhos', 'SP', '13270-150',
        'ricardo.aprado@gmail.com', '19981220467', 21102),
    (128, 'Gás Natural Campinas S.A.', 'J', '09.174.362/0001-73', '091.743.623.119',
        'Avenida Marechal Rondon', '2800', 'Jardim Chapadão', 'Campinas', 'SP', '13070-172',
        'clientes@gascampinas.com.br', '1932069400', 21103),
    (129, 'Paulista Fomento Mercantil S.A.', 'J', '64.618.342/0001-52', NULL,
        'Avenida Brigadeiro Faria Lima', '2055', 'Jardim Paulistano', 'São Paulo', 'SP', '01452-001',
        'operacoes@paulistafomento.com.br', '1130982400', 21101);

INSERT INTO VANTO_RH.PARAMETRO_PAGAMENTO_INSS (CODIGO, DESCRICAO) VALUES
    (1007, 'Contribuinte individual - recolhimento mensal - NIT/PIS/PASEP'),
    (2003, 'Empresas optantes pelo Simples - CNPJ'),
    (2100, 'Empresas em geral - CNPJ'),
    (2631, 'Retenção sobre nota fiscal/fatura de prestador de serviço - CNPJ');

-- ---------------------------------------------------------------------------------------------
-- Payable titles
-- ---------------------------------------------------------------------------------------------

INSERT INTO VANTO_FIN.ESPECIE_TITULO (CODIGO_ESPECIE, DESCRICAO) VALUES
    ('NF', 'Nota fiscal'),
    ('DP', 'Duplicata'),
    ('FT', 'Fatura'),
    ('CTA', 'Conta de consumo'),
    ('RPA', 'Recibo de pagamento a autônomo'),
    ('TRIB', 'Guia de tributo ou contribuição'),
    ('REC', 'Recibo');

-- A late duplicata with every Bradesco charge: paid on 16 December, six days after its due date,
-- with a 2% fine, daily interest and a rebate for returned goods; its 2% discount expired on 5
-- December. The amount to pay (modality record) is 1,850.00 + 37.00 + 6 x 0.62 - 50.00.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO_APROVACAO,
                                    ORIGEM, MULTA, MORA_DIARIA, ABATIMENTO, TIPO_DESCONTO, DESCONTO, DATA_DESCONTO) VALUES
    (102, 1, 103, 'DP', 237, 'Laticínios Serra Azul S.A.',
        'DP 7781-2/3', '2026-11-10', '2026-12-10', '2026-12-10', 1850.00, 'A',
        'M', 37.00, 0.62, 50.00, 'P', 2.0000, '2026-12-05');

-- Paid early: the fixed discount holds until 20 December and the daily discount runs to the due
-- date. With the clock at 15 December the Bradesco run takes 126.00 + 13 x 4.20 off.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO_APROVACAO,
                                    ORIGEM, TIPO_DESCONTO, DESCONTO, DATA_DESCONTO, DESCONTO_DIARIO) VALUES
    (103, 1, 104, 'NF', 237, 'Cerealista São Benedito Ltda',
        'NF 112904', '2026-11-28', '2026-12-28', '2026-12-28', 12600.00, 'A',
        'M', 'V', 126.0000, '2026-12-20', 4.20);

-- Paid by cheque on 15 December: one a week late with fine and interest, one with a discount.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO_APROVACAO,
                                    ORIGEM, MULTA, MORA_DIARIA, TIPO_DESCONTO, DESCONTO, DATA_DESCONTO) VALUES
    (3003, 1, 112, 'NF', 237, 'Manutenção Industrial Souza & Filhos Ltda',
        'NF 6088', '2026-11-08', '2026-12-08', '2026-12-08', 2350.00, 'A',
        'M', 47.00, 0.78, NULL, 0, NULL),
    (3005, 1, 108, 'NF', 237, 'Gráfica e Editora Alvorada Ltda',
        'NF 7760', '2026-11-20', '2026-12-20', '2026-12-20', 4200.00, 'A',
        'M', 0, 0, 'V', 84.0000, '2026-12-15');

-- DESCRICAO names the payee, as cheque receipts print it. ORIGEM 'M' is a title keyed in by hand;
-- a receipt lists a title only when its origin is set.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
                                    SITUACAO_APROVACAO, ORIGEM, OBSERVACAO_PAGFOR) VALUES
    (101, 1, 101, 'NF', 237, 'Moinho Paulista de Trigo S.A.',
        '045871/01', NULL, '2026-11-16', '2026-12-16', '2026-12-16', 18450.00, 'A', 'M', 'FARINHA DE TRIGO TIPO 1 - PEDIDO 7741'),
    (104, 1, 110, 'NF', 237, 'Açúcar e Álcool Santa Helena S.A.',
        'NF 88213', '00000347812', '2026-11-17', '2026-12-17', '2026-12-17', 9780.00, 'A', 'M', NULL),
    (105, 1, 106, 'NF', 237, 'Distribuidora de Bebidas Tietê Ltda',
        'NF 330174', '00078945', '2026-11-16', '2026-12-16', '2026-12-16', 6345.90, 'A', 'M', NULL),
    (106, 1, 107, 'NF', 237, 'Frigorífico Vale do Paraíba Ltda',
        'NF 56041/2', '0000008712344', '2026-11-18', '2026-12-18', '2026-12-18', 15230.00, 'A', 'L', NULL),
    (107, 1, 113, 'RPA', 237, 'Paulo Henrique de Oliveira',
        'RPA 0457', NULL, '2026-12-09', '2026-12-16', '2026-12-16', 2380.00, 'A', 'M', NULL),
    (108, 1, 114, 'NF', 237, 'Mariana Costa Ribeiro',
        'NFS-e 318', NULL, '2026-12-01', '2026-12-18', '2026-12-18', 4500.00, 'A', 'M', NULL),
    (201, 1, 102, 'NF', 341, 'Embalagens Flexíveis Itapira Ltda',
        'NF 20417', NULL, '2026-11-16', '2026-12-16', '2026-12-16', 7215.40, 'A', 'M', NULL),
    (202, 1, 105, 'FT', 341, 'Transportadora Rota Verde Ltda',
        'CT-e 88120', NULL, '2026-11-17', '2026-12-17', '2026-12-17', 11300.00, 'A', 'M', NULL),
    (203, 1, 108, 'NF', 341, 'Gráfica e Editora Alvorada Ltda',
        'NF 7791', '00145872', '2026-11-16', '2026-12-16', '2026-12-16', 3280.00, 'A', 'M', NULL),
    (204, 1, 111, 'NF', 341, 'Óleos Vegetais Cerrado Ltda',
        'NF 150332', '28647190000004512', '2026-11-17', '2026-12-17', '2026-12-17', 21870.00, 'A', 'M', NULL),
    (205, 1, 116, 'CTA', 341, 'Energia Campinas Distribuidora S.A.',
        'Conta 11/2026 UC 12458730', NULL, '2026-12-02', '2026-12-18', '2026-12-18', 4612.37, 'A', 'M', NULL),
    (206, 1, 121, 'TRIB', 341, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 2100 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 28740.55, 'A', 'M', NULL),
    (207, 1, 120, 'TRIB', 341, 'Secretaria da Receita Federal do Brasil',
        'DARF 0561 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 9146.80, 'A', 'M', NULL),
    (208, 1, 122, 'TRIB', 341, 'Secretaria da Fazenda e Planejamento do Estado de São Paulo',
        'GARE 0462 11/2026', NULL, '2026-12-08', '2026-12-18', '2026-12-18', 36905.12, 'A', 'M', NULL),
    (209, 1, 122, 'TRIB', 341, 'Secretaria da Fazenda e Planejamento do Estado de São Paulo',
        'IPVA 2026 FJH2E41', NULL, '2026-11-25', '2026-12-21', '2026-12-21', 3845.60, 'A', 'M', NULL),
    (210, 1, 109, 'NF', 341, 'Tecnologia Campinas Sistemas Ltda',
        'NFS-e 2026/1184', NULL, '2026-12-01', '2026-12-16', '2026-12-16', 2990.00, 'A', 'M', NULL),
    (211, 1, 112, 'NF', 341, 'Manutenção Industrial Souza & Filhos Ltda',
        'NFS-e 5530', NULL, '2026-12-02', '2026-12-16', '2026-12-16', 5640.00, 'A', 'M', NULL),
    (301, 1, 115, 'NF', 1, 'José Aparecido dos Santos',
        'NFP 004518', NULL, '2026-12-03', '2026-12-17', '2026-12-17', 16480.00, 'A', 'M', NULL),
    (302, 1, 101, 'NF', 1, 'Moinho Paulista de Trigo S.A.',
        'NF 46102', NULL, '2026-11-18', '2026-12-18', '2026-12-18', 8900.00, 'A', 'M', NULL),
    (303, 1, 113, 'RPA', 1, 'Paulo Henrique de Oliveira',
        'RPA 0461', NULL, '2026-12-11', '2026-12-17', '2026-12-17', 1760.00, 'A', 'M', NULL),
    (304, 1, 104, 'NF', 1, 'Cerealista São Benedito Ltda',
        'NF 113377', '14000000000012873', '2026-11-17', '2026-12-17', '2026-12-17', 7330.00, 'A', 'M', NULL),
    (305, 1, 103, 'NF', 1, 'Laticínios Serra Azul S.A.',
        'NF 79560', '33184060000001289', '2026-11-18', '2026-12-18', '2026-12-18', 12045.30, 'A', 'M', NULL),
    (306, 1, 123, 'TRIB', 1, 'Caixa Econômica Federal - FGTS',
        'FGTS 11/2026', NULL, '2026-12-04', '2026-12-18', '2026-12-18', 21406.72, 'A', 'M', NULL),
    (307, 1, 120, 'TRIB', 1, 'Secretaria da Receita Federal do Brasil',
        'DARF 8109 11/2026', NULL, '2026-12-08', '2026-12-24', '2026-12-24', 3960.18, 'A', 'M', NULL),
    (308, 1, 121, 'TRIB', 1, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 2631 11/2026 NFS-e 5530', NULL, '2026-12-02', '2026-12-18', '2026-12-18', 1320.00, 'A', 'M', NULL),
    (309, 1, 122, 'TRIB', 1, 'Secretaria da Fazenda e Planejamento do Estado de São Paulo',
        'GARE 0632 11/2026', NULL, '2026-12-08', '2026-12-18', '2026-12-18', 5118.44, 'A', 'M', NULL),
    (401, 1, 119, 'NF', 756, 'Agropecuária Boa Safra Ltda',
        '9915/1', NULL, '2026-11-17', '2026-12-17', '2026-12-17', 9870.00, 'A', 'M', NULL),
    (402, 1, 125, 'NF', 756, 'Sementes Vale do Sol Ltda',
        'NF 2207', NULL, '2026-11-18', '2026-12-18', '2026-12-18', 13250.00, 'A', 'M', NULL),
    (403, 1, 104, 'NF', 756, 'Cerealista São Benedito Ltda',
        'NF 113402', '00231588', '2026-11-17', '2026-12-17', '2026-12-17', 4275.00, 'A', 'M', NULL),
    (404, 1, 119, 'NF', 756, 'Agropecuária Boa Safra Ltda',
        'NF 9921', '00003120', '2026-11-17', '2026-12-17', '2026-12-17', 2640.00, 'A', 'M', NULL),
    (405, 1, 117, 'CTA', 756, 'Saneamento Campinas S.A.',
        'Conta 11/2026 RGI 4587213', NULL, '2026-12-04', '2026-12-21', '2026-12-21', 1284.66, 'A', 'M', NULL),
    (406, 1, 123, 'TRIB', 756, 'Caixa Econômica Federal - FGTS',
        'GRRF 12/2026 rescisão 1840', NULL, '2026-12-10', '2026-12-21', '2026-12-21', 6932.10, 'A', 'M', NULL),
    (407, 1, 120, 'TRIB', 756, 'Secretaria da Receita Federal do Brasil',
        'DARF 1708 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 412.50, 'A', 'M', NULL),
    (408, 1, 121, 'TRIB', 756, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 1007 11/2026', NULL, '2026-12-05', '2026-12-15', '2026-12-15', 311.85, 'A', 'M', NULL),
    (409, 1, 120, 'TRIB', 756, 'Secretaria da Receita Federal do Brasil',
        'DARF 6106 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 9225.00, 'A', 'M', NULL),
    (501, 1, 107, 'NF', 237, 'Frigorífico Vale do Paraíba Ltda',
        '56077/1', NULL, '2026-11-18', '2026-12-18', '2026-12-18', 8760.00, 'A', 'M', NULL),
    (502, 1, 126, 'NF', 237, 'Armazéns Gerais Sumaré Ltda',
        'NF 3318', NULL, '2026-11-18', '2026-12-18', '2026-12-18', 6150.00, 'A', 'M', NULL),
    (503, 1, 127, 'RPA', 237, 'Ricardo Almeida Prado',
        'RPA 0466', NULL, '2026-12-14', '2026-12-18', '2026-12-18', 1850.00, 'A', 'M', NULL),
    (504, 1, 110, 'NF', 237, 'Açúcar e Álcool Santa Helena S.A.',
        'NF 88401', '00000351077', '2026-11-18', '2026-12-18', '2026-12-18', 5310.00, 'A', 'M', NULL),
    (505, 1, 106, 'NF', 237, 'Distribuidora de Bebidas Tietê Ltda',
        'NF 331002', '0000004521080', '2026-11-21', '2026-12-21', '2026-12-21', 3742.80, 'A', 'M', NULL),
    (506, 1, 123, 'TRIB', 237, 'Caixa Econômica Federal - FGTS',
        'GRRF 12/2026 rescisão 1852', NULL, '2026-12-11', '2026-12-22', '2026-12-22', 4118.25, 'A', 'M', NULL),
    (507, 1, 120, 'TRIB', 237, 'Secretaria da Receita Federal do Brasil',
        'DARF 5952 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 1116.00, 'A', 'M', NULL),
    (508, 1, 121, 'TRIB', 237, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 2100 13/2026', NULL, '2026-12-10', '2026-12-18', '2026-12-18', 18420.33, 'A', 'M', NULL),
    (601, 1, 126, 'NF', 33, 'Armazéns Gerais Sumaré Ltda',
        'NF 3325', NULL, '2026-11-16', '2026-12-16', '2026-12-16', 7480.00, 'A', 'M', 'ARMAZENAGEM NOVEMBRO/2026 - CONTRATO 118'),
    (602, 1, 102, 'NF', 33, 'Embalagens Flexíveis Itapira Ltda',
        'NF 20455', NULL, '2026-11-16', '2026-12-16', '2026-12-16', 5920.00, 'A', 'M', NULL),
    (603, 1, 111, 'NF', 33, 'Óleos Vegetais Cerrado Ltda',
        'NF 150371', '28647190000004530', '2026-11-16', '2026-12-16', '2026-12-16', 10330.00, 'A', 'M', NULL),
    (604, 1, 107, 'NF', 33, 'Frigorífico Vale do Paraíba Ltda',
        'NF 56090', '0000008713022', '2026-11-17', '2026-12-17', '2026-12-17', 4889.00, 'A', 'M', NULL),
    (605, 1, 118, 'CTA', 33, 'Telecom Interior S.A.',
        'Fatura 11/2026 conta 19847735', NULL, '2026-12-03', '2026-12-18', '2026-12-18', 2318.40, 'A', 'M', NULL),
    (606, 1, 121, 'TRIB', 33, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 2003 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 2145.90, 'A', 'M', NULL),
    (607, 1, 120, 'TRIB', 33, 'Secretaria da Receita Federal do Brasil',
        'DARF 2172 11/2026', NULL, '2026-12-08', '2026-12-24', '2026-12-24', 14870.26, 'A', 'M', NULL),
    (608, 1, 122, 'TRIB', 33, 'Secretaria da Fazenda e Planejamento do Estado de São Paulo',
        'GARE 0462 11/2026', NULL, '2026-12-08', '2026-12-18', '2026-12-18', 3412.70, 'A', 'M', NULL),
    (609, 1, 124, 'TRIB', 33, 'Departamento Estadual de Trânsito de São Paulo',
        'Licenciamento 2026 FJK3A70', NULL, '2026-12-01', '2026-12-18', '2026-12-18', 160.22, 'A', 'M', NULL),
    (701, 1, 101, 'NF', 356, 'Moinho Paulista de Trigo S.A.',
        'NF 46130', NULL, '2026-11-17', '2026-12-17', '2026-12-17', 6780.00, 'A', 'M', NULL),
    (702, 1, 108, 'NF', 356, 'Gráfica e Editora Alvorada Ltda',
        'NF 7815', NULL, '2026-11-17', '2026-12-17', '2026-12-17', 3150.00, 'A', 'M', NULL),
    (703, 1, 103, 'DP', 356, 'Laticínios Serra Azul S.A.',
        'DP 7790-1/2', '00001204587', '2026-11-17', '2026-12-17', '2026-12-17', 8214.50, 'A', 'M', NULL),
    (704, 1, 125, 'NF', 356, 'Sementes Vale do Sol Ltda',
        'NF 2231', '0000000021458', '2026-11-18', '2026-12-18', '2026-12-18', 2975.00, 'A', 'M', NULL),
    (705, 1, 128, 'CTA', 356, 'Gás Natural Campinas S.A.',
        'Conta 11/2026 cliente 7845120', NULL, '2026-12-05', '2026-12-22', '2026-12-22', 945.30, 'A', 'M', NULL),
    (706, 1, 122, 'TRIB', 356, 'Secretaria da Fazenda e Planejamento do Estado de São Paulo',
        'IPVA 2026 GHT4B12', NULL, '2026-11-28', '2026-12-22', '2026-12-22', 2134.80, 'A', 'M', NULL),
    (707, 1, 120, 'TRIB', 356, 'Secretaria da Receita Federal do Brasil',
        'DARF 0588 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 327.25, 'A', 'M', NULL),
    (801, 1, 112, 'NF', 409, 'Manutenção Industrial Souza & Filhos Ltda',
        'NF 6120', NULL, '2026-11-16', '2026-12-16', '2026-12-16', 4360.00, 'A', 'M', NULL),
    (802, 1, 105, 'FT', 409, 'Transportadora Rota Verde Ltda',
        'CT-e 88177', 'OC 2026/00418', '2026-11-18', '2026-12-18', '2026-12-18', 9850.00, 'A', 'M', NULL),
    (803, 1, 113, 'RPA', 409, 'Paulo Henrique de Oliveira',
        'RPA 0463', NULL, '2026-12-10', '2026-12-16', '2026-12-16', 1290.00, 'A', 'M', NULL),
    (804, 1, 120, 'TRIB', 409, 'Secretaria da Receita Federal do Brasil',
        'DARF 3208 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 1102.50, 'A', 'M', NULL),
    (805, 1, 121, 'TRIB', 409, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 2631 11/2026 CT-e 88177', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 1083.00, 'A', 'M', NULL),
    (806, 1, 106, 'NF', 409, 'Distribuidora de Bebidas Tietê Ltda',
        'NF 331040', '00000784512', '2026-11-16', '2026-12-16', '2026-12-16', 5612.00, 'A', 'M', NULL),
    (807, 1, 108, 'NF', 409, 'Gráfica e Editora Alvorada Ltda',
        'NF 7822', '00145901', '2026-11-18', '2026-12-18', '2026-12-18', 2745.00, 'A', 'M', NULL),
    (901, 1, 119, 'NF', 399, 'Agropecuária Boa Safra Ltda',
        'NF 9937', NULL, '2026-11-16', '2026-12-16', '2026-12-16', 6420.00, 'A', 'M', NULL),
    (902, 1, 101, 'NF', 399, 'Moinho Paulista de Trigo S.A.',
        'NF 46155', NULL, '2026-11-17', '2026-12-17', '2026-12-17', 15600.00, 'A', 'M', NULL),
    (903, 1, 110, 'NF', 399, 'Açúcar e Álcool Santa Helena S.A.',
        'NF 88450', '0000000098712', '2026-11-16', '2026-12-16', '2026-12-16', 7890.00, 'A', 'M', NULL),
    (904, 1, 104, 'NF', 399, 'Cerealista São Benedito Ltda',
        'NF 113450', '00000089451', '2026-11-17', '2026-12-17', '2026-12-17', 3560.00, 'A', 'M', NULL),
    (905, 1, 121, 'TRIB', 399, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 2631 11/2026 NFS-e 1184', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 715.00, 'A', 'M', NULL),
    (1001, 1, 126, 'NF', 422, 'Armazéns Gerais Sumaré Ltda',
        'NF 3340', NULL, '2026-11-17', '2026-12-17', '2026-12-17', 3980.00, 'A', 'M', NULL),
    (1002, 1, 111, 'NF', 422, 'Óleos Vegetais Cerrado Ltda',
        'NF 150410', NULL, '2026-11-18', '2026-12-18', '2026-12-18', 12760.00, 'A', 'M', NULL),
    (1003, 1, 110, 'NF', 422, 'Açúcar e Álcool Santa Helena S.A.',
        'NF 88477', '000012458', '2026-11-17', '2026-12-17', '2026-12-17', 6245.00, 'A', 'M', NULL),
    (1004, 1, 107, 'NF', 422, 'Frigorífico Vale do Paraíba Ltda',
        'NF 56112', '00339012', '2026-11-18', '2026-12-18', '2026-12-18', 4318.75, 'A', 'M', NULL),
    (1005, 1, 114, 'NF', 422, 'Mariana Costa Ribeiro',
        'NFS-e 322', NULL, '2026-12-10', '2026-12-17', '2026-12-17', 2200.00, 'A', 'M', NULL),
    (1101, 1, 109, 'NF', 745, 'Tecnologia Campinas Sistemas Ltda',
        'NFS-e 2026/1201', NULL, '2026-12-04', '2026-12-18', '2026-12-18', 8400.00, 'A', 'M', NULL),
    (1102, 1, 102, 'NF', 745, 'Embalagens Flexíveis Itapira Ltda',
        'NF 20488', NULL, '2026-11-18', '2026-12-18', '2026-12-18', 5330.00, 'A', 'M', NULL),
    (1103, 1, 118, 'CTA', 745, 'Telecom Interior S.A.',
        'Fatura 12/2026 conta 19850021', '00004587120', '2026-12-03', '2026-12-18', '2026-12-18', 3115.00, 'A', 'M', NULL),
    (1104, 1, 113, 'RPA', 745, 'Paulo Henrique de Oliveira',
        'RPA 0472', NULL, '2026-12-14', '2026-12-18', '2026-12-18', 1980.00, 'A', 'M', NULL),
    (1201, 1, 101, 'NF', 237, 'Moinho Paulista de Trigo S.A.',
        '045702/01', NULL, '2026-11-02', '2026-12-02', '2026-12-02', 5200.00, 'A', 'M', NULL),
    (1202, 1, 104, 'NF', 237, 'Cerealista São Benedito Ltda',
        'NF 112850', NULL, '2026-11-02', '2026-12-02', '2026-12-02', 3870.00, 'A', 'M', NULL),
    (2001, 1, 101, 'NF', 237, 'Moinho Paulista de Trigo S.A.',
        '045990/01', NULL, '2026-11-23', '2026-12-23', '2026-12-23', 14300.00, 'A', 'M', NULL),
    (2002, 1, 110, 'NF', 237, 'Açúcar e Álcool Santa Helena S.A.',
        'NF 88502', '00000356230', '2026-11-23', '2026-12-23', '2026-12-23', 1945.00, 'A', 'M', NULL),
    (2003, 1, 119, 'NF', 341, 'Agropecuária Boa Safra Ltda',
        'NF 9950', NULL, '2026-11-28', '2026-12-28', '2026-12-28', 5480.00, 'A', 'M', NULL),
    (2004, 1, 109, 'NF', 341, 'Tecnologia Campinas Sistemas Ltda',
        'NFS-e 2026/1240', NULL, '2026-12-14', '2027-01-15', '2027-01-15', 2990.00, 'A', 'M', NULL),
    (3001, 1, 105, 'FT', 237, 'Transportadora Rota Verde Ltda',
        'CT-e 87910', NULL, '2026-11-04', '2026-12-04', '2026-12-04', 3480.00, 'A', 'M', NULL),
    (3002, 1, 113, 'REC', 237, 'Paulo Henrique de Oliveira',
        'RPA 0449', NULL, '2026-12-01', '2026-12-09', '2026-12-09', 1150.00, 'A', 'F', NULL),
    (3004, 1, 112, 'NF', 237, 'Manutenção Industrial Souza & Filhos Ltda',
        'NF 6101', NULL, '2026-11-15', '2026-12-15', '2026-12-15', 1180.00, 'A', 'M', NULL),
    (3006, 1, 115, 'NF', 1, 'José Aparecido dos Santos',
        'NFP 004490', NULL, '2026-11-30', '2026-12-15', '2026-12-15', 6750.00, 'A', 'M', NULL),
    (3007, 1, 117, 'CTA', 1, 'Saneamento Campinas S.A.',
        'Conta 10/2026 RGI 4587213', NULL, '2026-11-04', '2026-12-08', '2026-12-08', 1198.32, 'A', 'M', NULL);

-- How each title is paid. VALOR is the amount to pay; favoured party, accounts, slip and tax
-- data as the layouts read them. Documents are stored formatted; the layouts keep the digits.
-- Account type: 01 current account, 02 savings account.

-- Credits in account, TEDs and cheques.
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, VALOR_DOCUMENTO, CODIGO_COMPENSACAO, INDICATIVO_FORMA_PAGAMENTO, CODIGO_FILIAL,
        CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA,
        RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, CAMPO_LIVRE, INSTRUCAO,
        HORA_CONSULTA_SALDO) VALUES
    -- 101: credit in a Bradesco account; the supplier stands as favoured; balance query at 09:30
    (101, 101, '01', NULL, '01', 18450.00, 18450.00, NULL, NULL, NULL, 237, '0312', '7', '0012345', '6',
        '01', NULL, NULL, NULL, NULL, NULL, '2026-12-16 09:30:00'),
    -- 102: real-time credit of a late duplicata: fine 37.00 and 6 days of interest on top, rebate 50.00 off
    (102, 102, '05', NULL, '04', 1840.72, 1850.00, NULL, NULL, NULL, 237, '0455', '0', '0087412', '3',
        '01', 'Laticínios Serra Azul S.A.', 'J', '61.720.395/0001-91', NULL, NULL, NULL),
    -- 103: TED STR paid early: fixed discount 126.00 and 13 days of daily discount 4.20 off
    (103, 103, '08', '01', '01', 12419.40, 12600.00, NULL, NULL, NULL, 341, '0457', NULL, '19934', '8',
        '01', 'Cerealista São Benedito Ltda', 'J', '09.348.127/0001-70', 'C', NULL, NULL),
    -- 107: cheque OP to an independent driver at the paying branch
    (107, 107, '02', NULL, '05', 2380.00, 2380.00, NULL, NULL, NULL, 237, '3395', '2', NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, 'PAGAR MEDIANTE APRESENTACAO DO RG E CPF', NULL),
    -- 108: TED CIP to a consultant at an instant-payment institution
    (108, 108, '07', '01', '05', 4500.00, 4500.00, NULL, NULL, NULL, 260, '0001', NULL, '98765432', '1',
        '01', 'Mariana Costa Ribeiro', 'F', '319.874.056-84', 'C', NULL, NULL),
    -- 201: credit in an Itaú account
    (201, 201, '01', '20', '01', 7215.40, 7215.40, NULL, NULL, NULL, 341, '1543', NULL, '27814', '3', '01',
        'Embalagens Flexíveis Itapira Ltda', 'J', '23.095.714/0001-26', NULL, NULL, NULL),
    -- 202: TED to a Santander account
    (202, 202, '41', '20', '01', 11300.00, 11300.00, NULL, NULL, NULL, 33, '0281', NULL, '13004567', '8',
        '01', 'Transportadora Rota Verde Ltda', 'J', '45.806.193/0001-00', NULL, NULL, NULL),
    -- 301: credit in a Banco do Brasil account with check digit X
    (301, 301, '01', '20', '03', 16480.00, 16480.00, '000', NULL, NULL, 1, '0682', '5', '23517', 'X', '01',
        'José Aparecido dos Santos', 'F', '107.593.864-39', NULL, NULL, NULL),
    -- 302: TED of 8,900.00 to a Caixa account (stays 018, above 5,000)
    (302, 302, '03', '20', '01', 8900.00, 8900.00, '018', NULL, NULL, 104, '0296', NULL, '00100045781',
        '3', '01', 'Moinho Paulista de Trigo S.A.', 'J', '52.714.638/0001-98', NULL, NULL, NULL),
    -- 303: credit in a Banco do Brasil savings account (miscellaneous payments service)
    (303, 303, '05', '98', '05', 1760.00, 1760.00, '000', NULL, NULL, 1, '3064', '4', '1045873', '5', '02',
        'Paulo Henrique de Oliveira', 'F', '284.615.937-82', NULL, NULL, NULL),
    -- 401: credit in a Sicoob account
    (401, 401, '01', '20', '01', 9870.00, 9870.00, '000', NULL, NULL, 756, '3069', '0', '41287', '4', '01',
        'Agropecuária Boa Safra Ltda', 'J', '30.217.586/0001-01', NULL, NULL, NULL),
    -- 402: TED to a Sicredi account
    (402, 402, '41', '20', '01', 13250.00, 13250.00, '018', NULL, NULL, 748, '0718', '0', '45781', '2',
        '01', 'Sementes Vale do Sol Ltda', 'J', '47.103.865/0001-47', NULL, NULL, NULL),
    -- 501: credit in a Bradesco account (clearing 000)
    (501, 501, '01', '20', '01', 8760.00, 8760.00, NULL, NULL, NULL, 237, '0108', '3', '0214587', '1',
        '01', 'Frigorífico Vale do Paraíba Ltda', 'J', '18.634.529/0001-22', NULL, NULL, NULL),
    -- 502: TED to a Banco Inter account (clearing 018)
    (502, 502, '41', '20', '01', 6150.00, 6150.00, NULL, NULL, NULL, 77, '0001', '9', '12345678', '9',
        '01', 'Armazéns Gerais Sumaré Ltda', 'J', '25.864.179/0001-56', NULL, NULL, NULL),
    -- 601: credit in a Santander account with a note to the bank
    (601, 601, '01', '20', '01', 7480.00, 7480.00, '000', NULL, NULL, 33, '4512', NULL, '13008512', '6',
        '01', 'Armazéns Gerais Sumaré Ltda', 'J', '25.864.179/0001-56', NULL, NULL, NULL),
    -- 602: TED to an Itaú account
    (602, 602, '03', '20', '01', 5920.00, 5920.00, '018', NULL, NULL, 341, '1543', NULL, '27814', '3',
        '01', 'Embalagens Flexíveis Itapira Ltda', 'J', '23.095.714/0001-26', NULL, NULL, NULL),
    -- 701: credit in a Real account
    (701, 701, '01', '20', '01', 6780.00, 6780.00, '000', NULL, NULL, 356, '0701', '9', '6012457', '2',
        '01', 'Moinho Paulista de Trigo S.A.', 'J', '52.714.638/0001-98', NULL, NULL, NULL),
    -- 702: TED to a Banco do Brasil account
    (702, 702, '03', '20', '01', 3150.00, 3150.00, '018', NULL, NULL, 1, '3064', '4', '58712', '0', '01',
        'Gráfica e Editora Alvorada Ltda', 'J', '55.180.732/0001-00', NULL, NULL, NULL),
    -- 801: credit in a Unibanco account
    (801, 801, '01', NULL, '01', 4360.00, 4360.00, '1', NULL, NULL, 409, '0231', '5', '129874', '0', '01',
        'Manutenção Industrial Souza & Filhos Ltda', 'J', '37.416.259/0001-28', NULL, NULL, NULL),
    -- 802: credit order (OC) to a Unibanco account; the OC number is the title bank number
    (802, 802, '03', NULL, '01', 9850.00, 9850.00, '1', NULL, NULL, 409, '0231', '5', '456789', '1', '01',
        'Transportadora Rota Verde Ltda', 'J', '45.806.193/0001-00', NULL, NULL, NULL),
    -- 803: cashier cheque at a Unibanco branch
    (803, 803, '04', NULL, '05', 1290.00, 1290.00, '1', NULL, NULL, 409, '0147', '3', NULL, NULL, NULL,
        'Paulo Henrique de Oliveira', 'F', '284.615.937-82', NULL, NULL, NULL),
    -- 901: credit in an HSBC account whose check digit has two characters
    (901, 901, '01', '20', '01', 6420.00, 6420.00, '000', NULL, NULL, 399, '0765', NULL, '54321', '09',
        '01', 'Agropecuária Boa Safra Ltda', 'J', '30.217.586/0001-01', NULL, NULL, NULL),
    -- 902: TED to a Bradesco account
    (902, 902, '03', '20', '01', 15600.00, 15600.00, '018', NULL, NULL, 237, '0312', '7', '0012345', '6',
        '01', 'Moinho Paulista de Trigo S.A.', 'J', '52.714.638/0001-98', NULL, NULL, NULL),
    -- 1001: credit in a Safra account (CC)
    (1001, 1001, 'CC', NULL, 'NF', 3980.00, 3980.00, NULL, '01', NULL, 422, '00400', NULL, '004587120',
        '3', '01', NULL, NULL, NULL, NULL, NULL, NULL),
    -- 1002: TED to a Banco do Brasil account; the supplier stands as favoured
    (1002, 1002, 'TED', NULL, 'NF', 12760.00, 12760.00, NULL, '03', NULL, 1, '2981', '0', '14578', '2',
        '01', NULL, NULL, NULL, NULL, NULL, NULL),
    -- 1005: cashier cheque (CHQ)
    (1005, 1005, 'CHQ', NULL, 'NF', 2200.00, 2200.00, NULL, '02', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 1101: transfer to a Citibank account (072)
    (1101, 1101, '072', NULL, '01', 8400.00, 8400.00, '072', NULL, NULL, 745, '0001', NULL, '3012784510',
        '0', '01', 'Tecnologia Campinas Sistemas Ltda', 'J', '28.769.041/0001-66', NULL, NULL, NULL),
    -- 1102: TED to an Itaú account (083)
    (1102, 1102, '083', NULL, '01', 5330.00, 5330.00, '083', NULL, NULL, 341, '1543', NULL, '27814', '3',
        '01', 'Embalagens Flexíveis Itapira Ltda', 'J', '23.095.714/0001-26', NULL, NULL, NULL),
    -- 1104: cashier cheque to be picked up at branch 001 (073)
    (1104, 1104, '073', NULL, '01', 1980.00, 1980.00, '073', NULL, '001', NULL, NULL, NULL, NULL, NULL,
        NULL, 'Paulo Henrique de Oliveira', 'F', '284.615.937-82', NULL, NULL, NULL),
    -- 1201: credit in a Bradesco account (payment 12, settled)
    (1201, 1201, '01', NULL, '01', 5200.00, 5200.00, NULL, NULL, NULL, 237, '0312', '7', '0012345', '6',
        '01', NULL, NULL, NULL, NULL, NULL, NULL),
    -- 1202: real-time credit (payment 12, settled)
    (1202, 1202, '05', NULL, '04', 3870.00, 3870.00, NULL, NULL, NULL, 237, '2373', '1', '0054121', '0',
        '01', NULL, NULL, NULL, NULL, NULL, NULL),
    -- 2001: open: credit in a Bradesco account (was in payment 12, cancelled before sending)
    (2001, 2001, '01', NULL, '01', 14300.00, 14300.00, NULL, NULL, NULL, 237, '0312', '7', '0012345', '6',
        '01', NULL, NULL, NULL, NULL, NULL, NULL),
    -- 2003: open: TED to a Sicoob account
    (2003, 2003, '41', '20', '01', 5480.00, 5480.00, NULL, NULL, NULL, 756, '3069', '0', '41287', '4',
        '01', 'Agropecuária Boa Safra Ltda', 'J', '30.217.586/0001-01', NULL, NULL, NULL);

-- Bank slips: barcode parts and the 44-digit barcode with their typed line; the company pays them.
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_COMPENSACAO, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA,
        CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,
        CNPJ_FAVORECIDO, DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO, VALOR_DOCUMENTO, CAMPO_LIVRE, CODIGO_INDICE,
        MOEDA, CARTEIRA, NOSSO_NUMERO, DATA_VENCIMENTO_BOLETO, LINHA_DIGITAVEL_BOLETO, CODIGO_BARRA_BOLETO,
        CODIGO_RASTREAMENTO, RECONHECIMENTO_DIVIDA, RAZAO_SOCIAL_PAGADOR, TIPO_PESSOA_PAGADOR,
        CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_SACADOR, TIPO_PESSOA_SACADOR, CNPJ_CPF_SACADOR) VALUES
    -- 104: Bradesco slip paid by carteira and nosso número
    (104, 104, '31', NULL, '04', 9780.00, NULL, 237, '2373', '1', '0109876', '4',
        'Açúcar e Álcool Santa Helena S.A.', 'J', '64.902.518/0001-01', '1', '1663', 9780.00,
        '2373090000034781201098760', '9', '9', '09', '00000347812', '2026-12-17',
        '23792373049000003478612010987605116630000978000', '23791166300009780002373090000034781201098760',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 105: Itaú slip paid by its barcode data
    (105, 105, '31', NULL, '04', 6345.90, NULL, 341, NULL, NULL, NULL, NULL,
        'Distribuidora de Bebidas Tietê Ltda', 'J', '70.291.356/0001-07', '1', '1662', 6345.90,
        '1090007894540457229136000', '9', '9', NULL, '00078945', '2026-12-16',
        '34191090080789454045472291360005116620000634590', '34191166200006345901090007894540457229136000',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 106: slip of another bank found through the tracking code (DDA)
    (106, 106, '30', NULL, '04', 15230.00, NULL, 33, NULL, NULL, NULL, NULL,
        'Frigorífico Vale do Paraíba Ltda', 'J', '18.634.529/0001-22', '4', '1664', 15230.00,
        '9482153700000087123440101', '9', '9', NULL, '0000008712344', '2026-12-18',
        '03399482185370000008571234401017416640001523000', '03394166400015230009482153700000087123440101',
        '2612180871234405', 'S', 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL,
        NULL, NULL),
    -- 203: Itaú slip: J, J-52 and B
    (203, 203, '30', '20', '04', 3280.00, NULL, 341, '1543', NULL, '30021', '7',
        'Gráfica e Editora Alvorada Ltda', 'J', '55.180.732/0001-00', '3', '1662', 3280.00,
        '1090014587271543300212000', '9', '9', '109', '00145872', '2026-12-16',
        '34191090081458727154633002120005316620000328000', '34193166200003280001090014587271543300212000',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 204: Banco do Brasil slip assigned to a factoring company; the supplier is the drawer
    (204, 204, '31', '20', '04', 21870.00, NULL, 1, NULL, NULL, NULL, NULL,
        'Paulista Fomento Mercantil S.A.', 'J', '64.618.342/0001-52', '1', '1663', 21870.00,
        '0000002864719000000451217', '9', '9', NULL, '28647190000004512', '2026-12-17',
        '00190000090286471900600004512174116630002187000', '00191166300021870000000002864719000000451217',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32',
        'Óleos Vegetais Cerrado Ltda', 'J', '13.578.624/0001-32'),
    -- 304: Caixa slip
    (304, 304, '31', '98', '04', 7330.00, NULL, 104, NULL, NULL, NULL, NULL,
        'Cerealista São Benedito Ltda', 'J', '09.348.127/0001-70', '6', '1663', 7330.00,
        '4832175000100040000128730', '9', '9', NULL, '14000000000012873', '2026-12-17',
        '10494832157500010004200001287309616630000733000', '10496166300007330004832175000100040000128730',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 305: Banco do Brasil slip
    (305, 305, '30', '98', '04', 12045.30, NULL, 1, NULL, NULL, NULL, NULL, 'Laticínios Serra Azul S.A.',
        'J', '61.720.395/0001-91', '1', '1664', 12045.30, '0000003318406000000128917', '9', '9', '17',
        '33184060000001289', '2026-12-18', '00190000090331840600000001289172116640001204530',
        '00191166400012045300000003318406000000128917', NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda',
        'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 403: Itaú slip
    (403, 403, '31', '20', '04', 4275.00, '000', 341, NULL, NULL, NULL, NULL,
        'Cerealista São Benedito Ltda', 'J', '09.348.127/0001-70', '3', '1663', 4275.00,
        '1090023158860457188209000', '9', '9', NULL, '00231588', '2026-12-17',
        '34191090082315886045471882090005316630000427500', '34193166300004275001090023158860457188209000',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 404: Sicoob slip
    (404, 404, '30', '20', '04', 2640.00, '000', 756, '3069', '0', '41287', '4',
        'Agropecuária Boa Safra Ltda', 'J', '30.217.586/0001-01', '1', '1663', 2640.00,
        '1306901004821500003120001', '9', '9', '1', '00003120', '2026-12-17',
        '75691306980100482150800031200017116630000264000', '75691166300002640001306901004821500003120001',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 504: Bradesco slip
    (504, 504, '30', '20', '04', 5310.00, NULL, 237, '2373', '1', '0109876', '4',
        'Açúcar e Álcool Santa Helena S.A.', 'J', '64.902.518/0001-01', '5', '1664', 5310.00,
        '2373090000035107701098760', '9', '9', '09', '00000351077', '2026-12-18',
        '23792373049000003510677010987608516640000531000', '23795166400005310002373090000035107701098760',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 505: Santander slip due on Monday
    (505, 505, '31', '20', '04', 3742.80, NULL, 33, NULL, NULL, NULL, NULL,
        'Distribuidora de Bebidas Tietê Ltda', 'J', '70.291.356/0001-07', '4', '1667', 3742.80,
        '9391274600000045210800101', '9', '9', NULL, '0000004521080', '2026-12-21',
        '03399391267460000004152108001018416670000374280', '03394166700003742809391274600000045210800101',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 603: Banco do Brasil slip
    (603, 603, '31', '20', '04', 10330.00, NULL, 1, NULL, NULL, NULL, NULL, 'Óleos Vegetais Cerrado Ltda',
        'J', '13.578.624/0001-32', '3', '1662', 10330.00, '0000002864719000000453017', '9', '9', NULL,
        '28647190000004530', '2026-12-16', '00190000090286471900600004530176316620001033000',
        '00193166200010330000000002864719000000453017', NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda',
        'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 604: Santander slip
    (604, 604, '30', '20', '04', 4889.00, NULL, 33, NULL, NULL, NULL, NULL,
        'Frigorífico Vale do Paraíba Ltda', 'J', '18.634.529/0001-22', '5', '1663', 4889.00,
        '9482153700000087130220101', '9', '9', '101', '0000008713022', '2026-12-17',
        '03399482185370000008571302201018516630000488900', '03395166300004889009482153700000087130220101',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 703: Bradesco slip (segment J only)
    (703, 703, '31', '20', '04', 8214.50, NULL, 237, NULL, NULL, NULL, NULL, 'Laticínios Serra Azul S.A.',
        'J', '61.720.395/0001-91', '5', '1663', 8214.50, '0455090000120458700874120', '9', '9', NULL,
        '00001204587', '2026-12-17', '23790455099000012045287008741206516630000821450',
        '23795166300008214500455090000120458700874120', NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda',
        'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 704: Real slip
    (704, 704, '30', '20', '04', 2975.00, NULL, 356, '1210', '8', '6034512', '3',
        'Sementes Vale do Sol Ltda', 'J', '47.103.865/0001-47', '3', '1664', 2975.00,
        '1210603451230000000021458', '9', '9', NULL, '0000000021458', '2026-12-18',
        '35691210680345123000100000214585316640000297500', '35693166400002975001210603451230000000021458',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 806: Unibanco registered slip (type 1 record)
    (806, 806, '30', NULL, '04', 5612.00, '1', 409, NULL, NULL, NULL, NULL,
        'Distribuidora de Bebidas Tietê Ltda', 'J', '70.291.356/0001-07', '8', '1662', 5612.00,
        '0426121602315000007845128', '9', '9', NULL, '00000784512', '2026-12-16',
        '40990426182160231500000078451283816620000561200', '40998166200005612000426121602315000007845128',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 807: Itaú slip (type 2 record)
    (807, 807, '31', NULL, '04', 2745.00, '1', 341, '01543', NULL, '30021', '7',
        'Gráfica e Editora Alvorada Ltda', 'J', '55.180.732/0001-00', '1', '1664', 2745.00,
        '1090014590141543300212000', '9', '9', NULL, '00145901', '2026-12-18',
        '34191090081459014154633002120005116640000274500', '34191166400002745001090014590141543300212000',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 903: HSBC slip (due date written day first)
    (903, 903, '30', '20', '04', 7890.00, '000', 399, '0765', NULL, '40217', '56',
        'Açúcar e Álcool Santa Helena S.A.', 'J', '64.902.518/0001-01', '7', '1662', 7890.00,
        '4512873000000009871235062', '9', '9', 'CNR', '0000000098712', '2026-12-16',
        '39994512837300000000798712350622716620000789000', '39997166200007890004512873000000009871235062',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 904: Bradesco slip
    (904, 904, '31', '20', '04', 3560.00, '000', 237, NULL, NULL, NULL, NULL,
        'Cerealista São Benedito Ltda', 'J', '09.348.127/0001-70', '9', '1663', 3560.00,
        '1124090000008945100451280', '9', '9', NULL, '00000089451', '2026-12-17',
        '23791124089000000894751004512805916630000356000', '23799166300003560001124090000008945100451280',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 1003: Safra slip (COB)
    (1003, 1003, 'COB', NULL, 'NF', 6245.00, NULL, 422, NULL, NULL, NULL, NULL,
        'Açúcar e Álcool Santa Helena S.A.', 'J', '64.902.518/0001-01', '4', '1663', 6245.00,
        '7012000045128730000124582', '9', '9', NULL, '000012458', '2026-12-17',
        '42297012080004512873300001245828416630000624500', '42294166300006245007012000045128730000124582',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 1004: Itaú slip (CAB)
    (1004, 1004, 'CAB', NULL, 'NF', 4318.75, NULL, 341, NULL, NULL, NULL, NULL,
        'Frigorífico Vale do Paraíba Ltda', 'J', '18.634.529/0001-22', '3', '1664', 4318.75,
        '1750033901240457277192000', '9', '9', NULL, '00339012', '2026-12-18',
        '34191750093390124045872771920005316640000431875', '34193166400004318751750033901240457277192000',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 1103: Citibank slip paid by its typed line (081)
    (1103, 1103, '081', NULL, '01', 3115.00, '081', 745, NULL, NULL, NULL, NULL, 'Telecom Interior S.A.',
        'J', '12.659.037/0001-05', '1', '1664', 3115.00, '3112482175013000045871205', '9', '9', NULL,
        '00004587120', '2026-12-18', '74593112428217501300000458712056116640000311500',
        '74591166400003115003112482175013000045871205', NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda',
        'J', '34.127.985/0001-32', NULL, NULL, NULL),
    -- 2002: open: Bradesco slip due 23 December
    (2002, 2002, '31', NULL, '04', 1945.00, NULL, 237, '2373', '1', '0109876', '4',
        'Açúcar e Álcool Santa Helena S.A.', 'J', '64.902.518/0001-01', '8', '1669', 1945.00,
        '2373090000035623001098760', '9', '9', '09', '00000356230', '2026-12-23',
        '23792373049000003562730010987607816690000194500', '23798166900001945002373090000035623001098760',
        NULL, NULL, 'Aurora Distribuidora de Alimentos Ltda', 'J', '34.127.985/0001-32', NULL, NULL, NULL);

-- Bills and guides with a collection barcode (product 8).
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,
        CNPJ_FAVORECIDO, VALOR_DOCUMENTO, DATA_VENCIMENTO_BOLETO, DATA_PAGAMENTO_BOLETO,
        LINHA_DIGITAVEL_BOLETO, CODIGO_BARRA_BOLETO, NOME_CONTRIBUINTE, PAGAMENTO_FGTS,
        CODIGO_RECEITA_TRIBUTO, TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, ID_FGTS, NUMERO_LACRE_CONECT_SOCIAL,
        DIGITO_LACRE_CONECT_SOCIAL) VALUES
    -- 205: electricity bill by its 48-digit typed line (segment O)
    (205, 205, '13', '22', '01', 4612.37, NULL, 'Energia Campinas Distribuidora S.A.', 'J',
        '08.327.619/0001-17', 4612.37, '2026-12-18', '2026-12-16',
        '836000000460123702170010245873020268121800000006', '83600000046123702170012458730202612180000000',
        'Energia Campinas Distribuidora S.A.', 0, NULL, NULL, NULL, NULL, NULL, NULL),
    -- 306: monthly FGTS guide: segment O and segment W
    (306, 306, '11', '22', '01', 21406.72, NULL, 'Caixa Econômica Federal - FGTS', 'J',
        '00.360.305/0001-04', 21406.72, '2026-12-18', '2026-12-17',
        '856000002142067201793410279850001322112026110000', '85600000214067201793412798500013211202611000',
        'Aurora Distribuidora de Alimentos Ltda', 1, '0115', '1', '34.127.985/0001-32', '3412798500013211',
        '000124587', '07'),
    -- 405: water bill (segment O only)
    (405, 405, '11', '22', '01', 1284.66, '000', 'Saneamento Campinas S.A.', 'J', '46.981.305/0001-22',
        1284.66, '2026-12-21', '2026-12-15', '826200000121846603840006458721320265122100000001',
        '82620000012846603840004587213202612210000000', 'Saneamento Campinas S.A.', 0, NULL, NULL, NULL, NULL,
        NULL, NULL),
    -- 406: FGTS of a dismissal: segment O and segment W
    (406, 406, '11', '22', '01', 6932.10, '000', 'Caixa Econômica Federal - FGTS', 'J',
        '00.360.305/0001-04', 6932.10, '2026-12-21', '2026-12-15',
        '856400000696321001793413279850001405722026120005', '85640000069321001793412798500014072202612000',
        'Aurora Distribuidora de Alimentos Ltda', 1, '0407', '1', '34.127.985/0001-32', '3412798500014072',
        '000131904', '63'),
    -- 506: FGTS of a dismissal: segment O and the full segment W
    (506, 506, '11', '22', '01', 4118.25, NULL, 'Caixa Econômica Federal - FGTS', 'J',
        '00.360.305/0001-04', 4118.25, '2026-12-22', '2026-12-18',
        '856700000412182501793414279850001405732026120004', '85670000041182501793412798500014073202612000',
        'Aurora Distribuidora de Alimentos Ltda', 1, '0407', '1', '34.127.985/0001-32', '3412798500014073',
        '000131922', '18'),
    -- 605: telephone bill (segment O)
    (605, 605, '11', '22', '01', 2318.40, '000', 'Telecom Interior S.A.', 'J', '12.659.037/0001-05',
        2318.40, '2026-12-18', '2026-12-16', '846200000236184001620014984773520262121800000006',
        '84620000023184001620019847735202612180000000', 'Telecom Interior S.A.', 0, NULL, NULL, NULL, NULL,
        NULL, NULL),
    -- 705: gas bill (segment O only)
    (705, 705, '11', '22', '01', 945.30, '000', 'Gás Natural Campinas S.A.', 'J', '09.174.362/0001-73',
        945.30, '2026-12-22', '2026-12-17', '836600000092453005910006784512020263122200000000',
        '83660000009453005910007845120202612220000000', 'Gás Natural Campinas S.A.', 0, NULL, NULL, NULL,
        NULL, NULL, NULL);

-- Tax guides without barcode. The GPS code goes both to the INSS parameter and to the revenue code,
-- as the layouts take one or the other. Contributor kind: 1 CPF, 2 CNPJ, 3 NIT (FGTS: 1 CNPJ).
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_COMPENSACAO, CODIGO_BANCO, RAZAO_SOCIAL_FAVORECIDO,
        TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, CODIGO_PARAMETRO_PAG_INSS, CODIGO_RECEITA_TRIBUTO,
        TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, NOME_CONTRIBUINTE, EXERCICIO, NUMERO_REFERENCIA_TRIBUTO,
        INSCRICAO_ESTADUAL_TRIBUTO, VALOR_OUTRAS_ENTIDADES, VALOR_RECEITA_BRUTA_ACUMULADA, RENAVAM,
        NOVO_RENAVAM, UNIDADE_FEDERATIVA, CODIGO_MUNICIPIO, PLACA, NUMERO_PARCELA_NOTIFICACAO) VALUES
    -- 206: GPS of November: company 1, code 2100, other entities included
    (206, 206, '17', '22', '01', 28740.55, NULL, NULL, NULL, NULL, NULL, 2100, '2100', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '112026', NULL, NULL, 3480.22, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 207: DARF 0561 (income tax withheld on salaries), period ended 30 November
    (207, 207, '16', '22', '01', 9146.80, NULL, NULL, NULL, NULL, NULL, NULL, '0561', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '30112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 208: GARE-SP ICMS of November, code 046-2
    (208, 208, '22', '22', '01', 36905.12, NULL, NULL, NULL, NULL, NULL, NULL, '0462', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '112026', NULL, '241.085.378.114',
        0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    -- 209: IPVA 2026 of a truck bought in November, single instalment
    (209, 209, '25', '22', '01', 3845.60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '2026', NULL, NULL, 0.00, NULL,
        '784512302', '00784512302', 'SP', '06291', 'FJH2E41', '1'),
    -- 307: DARF 8109 (PIS on revenue)
    (307, 307, '16', '22', '01', 3960.18, NULL, NULL, NULL, NULL, NULL, NULL, '8109', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '30112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 308: GPS 2631 withheld on a service invoice, identified by the provider's CNPJ
    (308, 308, '17', '22', '01', 1320.00, NULL, NULL, NULL, NULL, NULL, 2631, '2631', '2',
        '37.416.259/0001-28', 'Manutenção Industrial Souza & Filhos Ltda', '112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 309: GARE-SP ICMS tax substitution, code 063-2
    (309, 309, '22', '22', '01', 5118.44, NULL, NULL, NULL, NULL, NULL, NULL, '0632', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '112026', NULL, '241.085.378.114',
        0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    -- 407: DARF 1708 (income tax withheld on services)
    (407, 407, '16', '22', '01', 412.50, NULL, NULL, NULL, NULL, NULL, NULL, '1708', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '30112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 408: GPS 1007 of an independent driver, identified by his NIT; due today
    (408, 408, '17', '22', '01', 311.85, NULL, NULL, NULL, NULL, NULL, 1007, '1007', '3', '123.48760.51-9',
        'Paulo Henrique de Oliveira', '112026', NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    -- 409: DARF Simples of company 2: 0.5% of its accumulated gross revenue
    (409, 409, '18', '22', '01', 9225.00, NULL, NULL, NULL, NULL, NULL, NULL, '6106', '2',
        '41.853.062/0001-23', 'Aurora Transportes e Logística Ltda', '30112026', NULL, NULL, 0.00, 1845000.00,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 507: DARF 5952 (PIS, COFINS and CSLL withheld)
    (507, 507, '16', '22', '01', 1116.00, NULL, NULL, NULL, NULL, NULL, NULL, '5952', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '30112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 508: GPS of the 13th salary (competence 13/2026)
    (508, 508, '17', '22', '01', 18420.33, NULL, NULL, NULL, NULL, NULL, 2100, '2100', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '132026', NULL, NULL, 2210.44, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 606: GPS 2003 of company 2 (Simples Nacional)
    (606, 606, '17', '22', '01', 2145.90, NULL, NULL, NULL, NULL, NULL, 2003, '2003', '2',
        '41.853.062/0001-23', 'Aurora Transportes e Logística Ltda', '112026', NULL, NULL, 0.00, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL),
    -- 607: DARF 2172 (COFINS)
    (607, 607, '16', '22', '01', 14870.26, NULL, NULL, NULL, NULL, NULL, NULL, '2172', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '30112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 608: GARE-SP ICMS of company 2 (freight)
    (608, 608, '22', '22', '01', 3412.70, NULL, NULL, NULL, NULL, NULL, NULL, '0462', '2',
        '41.853.062/0001-23', 'Aurora Transportes e Logística Ltda', '112026', NULL, '796.304.182.114', 0.00,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    -- 609: vehicle licensing 2026, plate ending in 0
    (609, 609, '26', '22', '01', 160.22, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '2026', NULL, NULL, 0.00, NULL,
        '639158722', '00639158722', 'SP', '06291', 'FJK3A70', NULL),
    -- 706: IPVA 2026 of a van bought in November, single instalment
    (706, 706, '25', '22', '01', 2134.80, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '2026', NULL, NULL, 0.00, NULL,
        '512084360', '00512084360', 'SP', '06291', 'GHT4B12', '1'),
    -- 707: DARF 0588 (income tax withheld on independent work)
    (707, 707, '16', '22', '01', 327.25, NULL, NULL, NULL, NULL, NULL, NULL, '0588', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '30112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 804: DARF 3208 (income tax withheld on rent)
    (804, 804, '06', NULL, '1', 1102.50, '1', NULL, NULL, NULL, NULL, NULL, '3208', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '30112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL),
    -- 805: GPS 2631 withheld on a freight invoice
    (805, 805, '07', NULL, '1', 1083.00, '1', NULL, NULL, NULL, NULL, 2631, '2631', '2',
        '45.806.193/0001-00', 'Transportadora Rota Verde Ltda', '112026', NULL, NULL, 0.00, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL),
    -- 905: GPS 2631 withheld on a service invoice (segments A, B and D)
    (905, 905, '34', '22', '01', 715.00, '000', 399, 'Tecnologia Campinas Sistemas Ltda', 'J',
        '28.769.041/0001-66', 2631, '2631', '2', '28.769.041/0001-66', 'Tecnologia Campinas Sistemas Ltda',
        '112026', NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- PIX. Key types: 02 e-mail, 03 CPF/CNPJ, 04 random key.
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_BANCO, TIPO_CONTA, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,
        CNPJ_FAVORECIDO, TIPO_CHAVE, CHAVE_PIX, PIX_QRCODE) VALUES
    -- 210: PIX to an e-mail key
    (210, 210, '45', '20', '01', 2990.00, 77, '01', 'Tecnologia Campinas Sistemas Ltda', 'J',
        '28.769.041/0001-66', '02', 'financeiro@tecnocampinas.com.br', NULL),
    -- 211: PIX by dynamic QR code (the payload location) and the receiver's CNPJ key
    (211, 211, '47', '20', '01', 5640.00, 77, '01', 'Manutenção Industrial Souza & Filhos Ltda', 'J',
        '37.416.259/0001-28', '03', '37416259000128',
        'pix.inter.example/qr/v2/cobv/8c2d4f6a1b3e4d5f9a7c0e2b4d6f8a1c'),
    -- 503: PIX to a random key
    (503, 503, '45', '20', '01', 1850.00, 260, '01', 'Ricardo Almeida Prado', 'F', '452.736.180-53', '04',
        'c5a1e7f2-3b94-4d0e-8a61-2f7c9d3e5b18', NULL),
    -- 2004: open: PIX to an e-mail key, due in January
    (2004, 2004, '45', '20', '01', 2990.00, 77, '01', 'Tecnologia Campinas Sistemas Ltda', 'J',
        '28.769.041/0001-66', '02', 'financeiro@tecnocampinas.com.br', NULL);


-- ---------------------------------------------------------------------------------------------
-- Electronic payments
-- ---------------------------------------------------------------------------------------------

-- Approved payments 1 to 11, one per layout, and payment 12, sent on 1 December and settled from
-- the bank's return on the 2nd.
INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, DATA, USUARIO, DATA_PAGAMENTO,
                                            TIPO, SITUACAO, NOME_ARQUIVO, REMESSA_PIX) VALUES
    (1, 152, 1, '2026-12-14 16:05:00', 'DEMO', '2026-12-16', 'E', 'A', NULL, 0),
    (2, 87, 2, '2026-12-14 16:12:00', 'DEMO', '2026-12-16', 'E', 'A', NULL, 0),
    (3, 64, 3, '2026-12-14 16:20:00', 'DEMO', '2026-12-17', 'E', 'A', NULL, 0),
    (4, 23, 4, '2026-12-14 16:26:00', 'DEMO', '2026-12-15', 'E', 'A', NULL, 0),
    (5, 9, 5, '2026-12-14 16:31:00', 'DEMO', '2026-12-18', 'E', 'A', NULL, 0),
    (6, 41, 6, '2026-12-14 16:38:00', 'DEMO', '2026-12-16', 'E', 'A', NULL, 0),
    (7, 118, 7, '2026-12-14 16:44:00', 'DEMO', '2026-12-17', 'E', 'A', NULL, 0),
    (8, 77, 8, '2026-12-14 16:50:00', 'DEMO', '2026-12-16', 'E', 'A', NULL, 0),
    (9, 35, 9, '2026-12-14 16:57:00', 'DEMO', '2026-12-16', 'E', 'A', NULL, 0),
    (10, 19, 10, '2026-12-14 17:03:00', 'DEMO', '2026-12-17', 'E', 'A', NULL, 0),
    (11, 12, 11, '2026-12-14 17:10:00', 'DEMO', '2026-12-18', 'E', 'A', NULL, 0),
    (12, 151, 1, '2026-12-01 10:15:00', 'DEMO', '2026-12-02', 'E', 'F', 'PG011200', 0);

-- Title items: item k pays title k through modality record k.
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                                                 ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (101, 1, 101, 101, NULL), (102, 1, 102, 102, NULL), (103, 1, 103, 103, NULL), (104, 1, 104, 104, NULL),
    (105, 1, 105, 105, NULL), (106, 1, 106, 106, NULL), (107, 1, 107, 107, NULL), (108, 1, 108, 108, NULL),
    (201, 2, 201, 201, NULL), (202, 2, 202, 202, NULL), (203, 2, 203, 203, NULL), (204, 2, 204, 204, NULL),
    (205, 2, 205, 205, NULL), (206, 2, 206, 206, NULL), (207, 2, 207, 207, NULL), (208, 2, 208, 208, NULL),
    (209, 2, 209, 209, NULL), (210, 2, 210, 210, NULL), (211, 2, 211, 211, NULL),
    (301, 3, 301, 301, NULL), (302, 3, 302, 302, NULL), (303, 3, 303, 303, NULL), (304, 3, 304, 304, NULL),
    (305, 3, 305, 305, NULL), (306, 3, 306, 306, NULL), (307, 3, 307, 307, NULL), (308, 3, 308, 308, NULL),
    (309, 3, 309, 309, NULL),
    (401, 4, 401, 401, NULL), (402, 4, 402, 402, NULL), (403, 4, 403, 403, NULL), (404, 4, 404, 404, NULL),
    (405, 4, 405, 405, NULL), (406, 4, 406, 406, NULL), (407, 4, 407, 407, NULL), (408, 4, 408, 408, NULL),
    (409, 4, 409, 409, NULL),
    (501, 5, 501, 501, NULL), (502, 5, 502, 502, NULL), (503, 5, 503, 503, NULL), (504, 5, 504, 504, NULL),
    (505, 5, 505, 505, NULL), (506, 5, 506, 506, NULL), (507, 5, 507, 507, NULL), (508, 5, 508, 508, NULL),
    (601, 6, 601, 601, NULL), (602, 6, 602, 602, NULL), (603, 6, 603, 603, NULL), (604, 6, 604, 604, NULL),
    (605, 6, 605, 605, NULL), (606, 6, 606, 606, NULL), (607, 6, 607, 607, NULL), (608, 6, 608, 608, NULL),
    (609, 6, 609, 609, NULL),
    (701, 7, 701, 701, NULL), (702, 7, 702, 702, NULL), (703, 7, 703, 703, NULL), (704, 7, 704, 704, NULL),
    (705, 7, 705, 705, NULL), (706, 7, 706, 706, NULL), (707, 7, 707, 707, NULL),
    (801, 8, 801, 801, NULL), (802, 8, 802, 802, NULL), (803, 8, 803, 803, NULL), (804, 8, 804, 804, NULL),
    (805, 8, 805, 805, NULL), (806, 8, 806, 806, NULL), (807, 8, 807, 807, NULL),
    (901, 9, 901, 901, NULL), (902, 9, 902, 902, NULL), (903, 9, 903, 903, NULL), (904, 9, 904, 904, NULL),
    (905, 9, 905, 905, NULL),
    (1001, 10, 1001, 1001, NULL), (1002, 10, 1002, 1002, NULL), (1003, 10, 1003, 1003, NULL), (1004, 10, 1004, 1004, NULL),
    (1005, 10, 1005, 1005, NULL),
    (1101, 11, 1101, 1101, NULL), (1102, 11, 1102, 1102, NULL), (1103, 11, 1103, 1103, NULL), (1104, 11, 1104, 1104, NULL),
    (1201, 12, 1201, 1201, 'O'), (1202, 12, 1202, 1202, 'O');

-- Own-account transfers to company 2: by credit in its Bradesco account, by credit in its Itaú
-- account in the batch of Itaú credits (service type 20, modality 01, with item 201), and in
-- HSBC's batch of service type 50 (transfers).
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, DOCUMENTO,
                                                    COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, TIPO_DOC, TIPO_CONTA) VALUES
    (9101, 1, 12, 'TRF 2026/118', 'Aporte frota', 35000.00, '01', '01', 'C', '01'),
    (9201, 2, 14, 'TRF 2026/120', 'Combustível', 8750.00, '01', '20', 'C', '01'),
    (9901, 9, 13, 'TRF 2026/119', 'Folha dezembro', 12000.00, '01', '50', 'C', '01');

-- Santander's payment 6 also carries a DARF Simples (its segment N writes the revenue and the
-- rate) and an own-account transfer, whose key the file marks "T". Keys 7601 and up.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
                                    SITUACAO_APROVACAO, ORIGEM, OBSERVACAO_PAGFOR) VALUES
    (7601, 1, 120, 'TRIB', 33, 'Secretaria da Receita Federal do Brasil',
        'DARF 6106 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 4150.00, 'A', 'M', NULL);

-- 7601: DARF Simples of company 2: 0.5% of its accumulated gross revenue
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_COMPENSACAO, CODIGO_BANCO, RAZAO_SOCIAL_FAVORECIDO,
        TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, CODIGO_PARAMETRO_PAG_INSS, CODIGO_RECEITA_TRIBUTO,
        TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, NOME_CONTRIBUINTE, EXERCICIO, NUMERO_REFERENCIA_TRIBUTO,
        INSCRICAO_ESTADUAL_TRIBUTO, VALOR_OUTRAS_ENTIDADES, VALOR_RECEITA_BRUTA_ACUMULADA, RENAVAM,
        NOVO_RENAVAM, UNIDADE_FEDERATIVA, CODIGO_MUNICIPIO, PLACA, NUMERO_PARCELA_NOTIFICACAO) VALUES
    (7601, 7601, '18', '22', '01', 4150.00, NULL, NULL, NULL, NULL, NULL, NULL, '6106', '2',
        '41.853.062/0001-23', 'Aurora Transportes e Logística Ltda', '30112026', NULL, NULL, 0.00, 830000.00,
        NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                                                 ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (7601, 6, 7601, 7601, NULL);

-- By TED to company 2's Itaú account, in the batch of the TED 602 (service type 20, modality 03).
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, DOCUMENTO,
                                                    COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, TIPO_DOC, TIPO_CONTA) VALUES
    (7602, 6, 14, 'TRF 2026/121', 'Capital de giro', 6200.00, '03', '20', 'C', '01');

-- Title 2001 was in payment 12 and was taken out of it before the file went to the bank.
INSERT INTO VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR (ID_HISTORICO_CANC_PAGFOR, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO,
                                                     DATA_EMISSAO_TITULO, VALOR_TITULO, SITUACAO_APROVACAO, DATA_BAIXA,
                                                     ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (1, 2001, 12, '2026-12-02', '2026-11-23', 14300.00, 'A', NULL, 2001, NULL);

-- Banco do Brasil (payment 3), besides items 301 to 309: a TED of 4,850.00 to a Santander
-- account, which goes out with camera code 700 (below 5,000.00), and an own-account transfer to
-- company 2's Itaú account by TED in the same batch.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
                                    SITUACAO_APROVACAO, ORIGEM, OBSERVACAO_PAGFOR) VALUES
    (6001, 1, 105, 'FT', 1, 'Transportadora Rota Verde Ltda',
        'CT-e 118240', NULL, '2026-12-02', '2026-12-17', '2026-12-17', 4850.00, 'A', 'M', NULL);
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, VALOR_DOCUMENTO, CODIGO_COMPENSACAO, CODIGO_BANCO, CODIGO_AGENCIA,
        DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA, RAZAO_SOCIAL_FAVORECIDO,
        TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO) VALUES
    (6001, 6001, '03', '20', '01', 4850.00, 4850.00, '018', 33, '0281', '7', '13004567', '1', '01',
        'Transportadora Rota Verde Ltda', 'J', '45.806.193/0001-00');
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                                                 ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (6001, 3, 6001, 6001, NULL);
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, DOCUMENTO,
                                                    COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, TIPO_DOC, TIPO_CONTA) VALUES
    (6901, 3, 14, 'TRF 2026/121', 'Tributos filial', 6200.00, '03', '20', 'C', '01');

-- Unibanco (payment 8), besides items 801 to 807: a TED to a Unibanco account (modality 02) and
-- a DARF Simples (modality 05), whose share of the accumulated revenue the file states and whose
-- control number comes from its own bank data. Keys 11001 and up.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
                                    SITUACAO_APROVACAO, ORIGEM, OBSERVACAO_PAGFOR) VALUES
    (11001, 1, 112, 'NF', 409, 'Manutenção Industrial Souza & Filhos Ltda',
        'NF 6188', NULL, '2026-11-20', '2026-12-16', '2026-12-16', 2180.00, 'A', 'M', NULL),
    (11002, 1, 120, 'TRIB', 409, 'Secretaria da Receita Federal do Brasil',
        'DAS 11/2026', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 1845.00, 'A', 'M', NULL);
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, VALOR_DOCUMENTO, CODIGO_COMPENSACAO, CODIGO_BANCO, CODIGO_AGENCIA,
        DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA, RAZAO_SOCIAL_FAVORECIDO,
        TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO) VALUES
    -- 11001: TED (clearing house 7) to a Unibanco account, for the supplier's payments ("1")
    (11001, 11001, '02', '1', '01', 2180.00, 2180.00, '7', 409, '0231', '5', '129874', '0', '01',
        'Manutenção Industrial Souza & Filhos Ltda', 'J', '37.416.259/0001-28');
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_COMPENSACAO, CODIGO_BANCO, CODIGO_AGENCIA, CONTA_CORRENTE,
        DIGITO_CONTA_CORRENTE, CODIGO_RECEITA_TRIBUTO, TIPO_CONTRIBUINTE, ID_CONTRIBUINTE,
        NOME_CONTRIBUINTE, EXERCICIO, VALOR_RECEITA_BRUTA_ACUMULADA) VALUES
    -- 11002: DARF Simples of November, 0.5% of the accumulated gross revenue
    (11002, 11002, '05', '1', '1', 1845.00, '1', 409, '0147', '128459', '6', '6106', '2',
        '34.127.985/0001-32', 'Aurora Distribuidora de Alimentos Ltda', '112026', 369000.00);
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                                                 ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (11001, 8, 11001, 11001, NULL), (11002, 8, 11002, 11002, NULL);

-- Citibank (payment 11), besides items 1101 to 1104: a DOC of 2,640.00 to a Bradesco account
-- (clearing code 700) and an own-account transfer by TED to company 2's Itaú account. Keys 13001
-- and up. The file carries every item in one PAY record; the bank sends no return.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
                                    SITUACAO_APROVACAO, ORIGEM, OBSERVACAO_PAGFOR) VALUES
    (13001, 1, 101, 'NF', 745, 'Moinho Paulista de Trigo S.A.',
        '046120/01', NULL, '2026-11-18', '2026-12-18', '2026-12-18', 2640.00, 'A', 'M', NULL);
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, VALOR_DOCUMENTO, CODIGO_COMPENSACAO, CODIGO_BANCO, CODIGO_AGENCIA,
        DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA, RAZAO_SOCIAL_FAVORECIDO,
        TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO) VALUES
    (13001, 13001, '071', NULL, '01', 2640.00, 2640.00, '700', 237, '0312', '7', '0012345', '6', '01',
        'Moinho Paulista de Trigo S.A.', 'J', '52.714.638/0001-98');
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                                                 ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (13001, 11, 13001, 13001, NULL);
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, DOCUMENTO,
                                                    COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, TIPO_DOC, TIPO_CONTA) VALUES
    (13901, 11, 14, 'TRF 2026/122', 'Fretes dezembro', 6500.00, '083', NULL, 'C', '01');

-- Real (payment 7), besides items 701 to 707: an FGTS guide paid by its code (segment O and the
-- W after it), a GPS (segment N) and an own-account transfer to company 2 in the batch of the
-- credit 701, whose key the file marks "T". Keys 10001 and up.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
                                    SITUACAO_APROVACAO, ORIGEM, OBSERVACAO_PAGFOR) VALUES
    (10001, 1, 123, 'TRIB', 356, 'Caixa Econômica Federal - FGTS',
        'GRF 11/2026', NULL, '2026-12-04', '2026-12-18', '2026-12-18', 5284.16, 'A', 'M', NULL),
    (10002, 1, 121, 'TRIB', 356, 'Instituto Nacional do Seguro Social - INSS',
        'GPS 2100 11/2026 filial', NULL, '2026-12-05', '2026-12-18', '2026-12-18', 3917.42, 'A', 'M', NULL);
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,
        CNPJ_FAVORECIDO, VALOR_DOCUMENTO, DATA_VENCIMENTO_BOLETO, DATA_PAGAMENTO_BOLETO,
        LINHA_DIGITAVEL_BOLETO, CODIGO_BARRA_BOLETO, NOME_CONTRIBUINTE, PAGAMENTO_FGTS,
        CODIGO_RECEITA_TRIBUTO, TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, ID_FGTS, NUMERO_LACRE_CONECT_SOCIAL,
        DIGITO_LACRE_CONECT_SOCIAL) VALUES
    -- 10001: monthly FGTS: segment O and the W after it
    (10001, 10001, '11', '22', '01', 5284.16, NULL, 'Caixa Econômica Federal - FGTS', 'J',
        '00.360.305/0001-04', 5284.16, '2026-12-18', '2026-12-17',
        '858400000520841601793413279850001405812026120007', '85840000052841601793412798500014058202612000',
        'Aurora Distribuidora de Alimentos Ltda', 1, '0115', '1', '34.127.985/0001-32', '3412798500014058',
        '000132047', '25');
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, CODIGO_COMPENSACAO, CODIGO_BANCO, RAZAO_SOCIAL_FAVORECIDO,
        TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, CODIGO_PARAMETRO_PAG_INSS, CODIGO_RECEITA_TRIBUTO,
        TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, NOME_CONTRIBUINTE, EXERCICIO, NUMERO_REFERENCIA_TRIBUTO,
        INSCRICAO_ESTADUAL_TRIBUTO, VALOR_OUTRAS_ENTIDADES, VALOR_RECEITA_BRUTA_ACUMULADA, RENAVAM,
        NOVO_RENAVAM, UNIDADE_FEDERATIVA, CODIGO_MUNICIPIO, PLACA, NUMERO_PARCELA_NOTIFICACAO) VALUES
    -- 10002: GPS of November of company 2's staff, paid by company 1
    (10002, 10002, '17', '22', '01', 3917.42, NULL, NULL, NULL, NULL, NULL, 2100, '2100', '2',
        '41.853.062/0001-23', 'Aurora Transportes e Logística Ltda', '112026', NULL, NULL, 0.00, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                                                 ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (10001, 7, 10001, 10001, NULL), (10002, 7, 10002, 10002, NULL);
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, DOCUMENTO,
                                                    COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, TIPO_DOC, TIPO_CONTA) VALUES
    (10901, 7, 14, 'TRF 2026/122', 'Folha filial', 4300.00, '01', '20', 'C', '01');

-- Safra (payment 10), besides items 1001 to 1005 (a credit, a TED, a cheque and two slips): a
-- DOC to a person's Banco do Brasil account, and an own-account transfer by TED to company 2's
-- Itaú account, which the file marks "T". Keys 12001 and up.
INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_ESPECIE, CODIGO_BANCO, DESCRICAO,
                                    NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
                                    SITUACAO_APROVACAO, ORIGEM, OBSERVACAO_PAGFOR) VALUES
    (12001, 1, 127, 'NF', 422, 'Ricardo Almeida Prado',
        'RPA 2026/088', NULL, '2026-12-07', '2026-12-17', '2026-12-17', 1560.00, 'A', 'M', NULL);
INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (
        ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,
        TIPO_DOCUMENTO, VALOR, VALOR_DOCUMENTO, INDICATIVO_FORMA_PAGAMENTO, CODIGO_BANCO, CODIGO_AGENCIA,
        DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA) VALUES
    -- 12001: DOC to a Banco do Brasil account; the supplier stands as favoured
    (12001, 12001, 'DOC', NULL, 'RPA', 1560.00, 1560.00, '03', 1, '3065', '4', '88314', '6', '01');
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                                                 ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
    (12001, 10, 12001, 12001, NULL);
INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, DOCUMENTO,
                                                    COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, TIPO_DOC, TIPO_CONTA) VALUES
    (12901, 10, 14, 'TRF 2026/122', 'Adiantamento filial', 9300.00, 'TED', '01', 'C', '01');

-- ---------------------------------------------------------------------------------------------
-- Bank movements and title payments
-- ---------------------------------------------------------------------------------------------

-- 1 books payment 12's return (reconciled, so the cancellation screen refuses its titles).
-- Cheques (kind CHE): 851 and 852 of the Bradesco account and 4410 of the Banco do Brasil account
-- are printed; 4 to 7 still wait for their number ('-'), which is what the cheque screen lists.
-- 6 pays no title (petty cash), so its receipt and copy come from the movement alone.
INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, DOCUMENTO,
                                          CODIGO_ESPECIE_MOVIMENTO, VALOR, ORIGEM, NOMINAL, IMPRIME_RECIBO, SITUACAO, DATA_CONCILIACAO) VALUES
    (1, 1, '2026-12-02', 101, '12', 'PGE', 9070.00, 'P', NULL, 0, 'C', '2026-12-03'),
    (2, 1, '2026-12-04', 102, '851', 'CHE', 3480.00, NULL, 'Transportadora Rota Verde Ltda', 1, 'C', '2026-12-07'),
    (3, 1, '2026-12-09', 102, '852', 'CHE', 1150.00, NULL, 'Paulo Henrique de Oliveira', 1, NULL, NULL),
    (4, 1, '2026-12-15', 102, '-', 'CHE', 3582.46, NULL, 'Manutenção Ind. Souza & Filhos Ltda', 1, NULL, NULL),
    (5, 1, '2026-12-15', 102, '-', 'CHE', 4116.00, NULL, 'Gráfica e Editora Alvorada Ltda', 1, NULL, NULL),
    (6, 1, '2026-12-15', 105, '-', 'CHE', 800.00, NULL, 'Aurora Distribuidora de Alimentos Ltda', 0, NULL, NULL),
    (7, 3, '2026-12-15', 102, '-', 'CHE', 6750.00, NULL, 'José Aparecido dos Santos', 1, NULL, NULL),
    (8, 3, '2026-12-08', 102, '4410', 'CHE', 1198.32, NULL, 'Saneamento Campinas S.A.', 0, 'C', '2026-12-10');

-- What each movement paid. Title 3003 was a week late (fine 47.00, interest 7 x 0.78), 3005 took
-- its 84.00 discount; cheque 4 pays two titles. Each payment writes its title off, which settles it.
INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, CODIGO_CONTA_CONTABIL, CODIGO_TIPO_BAIXA,
                                        VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,
                                        CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, ID_TITULO_PAGAR_MODALIDADE) VALUES
    (1, 1201, NULL, 1, 5200.00, 5200.00, 0, 0, 0, 0, '2026-12-02', 0, 0, 0, 0, 1201),
    (1, 1202, NULL, 1, 3870.00, 3870.00, 0, 0, 0, 0, '2026-12-02', 0, 0, 0, 0, 1202),
    (2, 3001, 21101, 2, 3480.00, 3480.00, 0, 0, 0, 0, '2026-12-04', 0, 0, 0, 0, NULL),
    (3, 3002, 21102, 2, 1150.00, 1150.00, 0, 0, 0, 0, '2026-12-09', 0, 0, 0, 0, NULL),
    (4, 3003, 21101, 2, 2350.00, 2402.46, 47.00, 5.46, 0, 0, '2026-12-15', 41210, 41220, 0, 0, NULL),
    (4, 3004, 21101, 2, 1180.00, 1180.00, 0, 0, 0, 0, '2026-12-15', 0, 0, 0, 0, NULL),
    (5, 3005, 21101, 2, 4200.00, 4116.00, 0, 0, 84.00, 0, '2026-12-15', 0, 0, 42110, 0, NULL),
    (7, 3006, 21102, 2, 6750.00, 6750.00, 0, 0, 0, 0, '2026-12-15', 0, 0, 0, 0, NULL),
    (8, 3007, 21103, 2, 1198.32, 1198.32, 0, 0, 0, 0, '2026-12-08', 0, 0, 0, 0, NULL);

-- More cheques waiting for the cheque screen, from a range of their own: two more on the Bradesco
-- account (one amount whose words run onto the second line) and three on the Banco do Brasil
-- account, whose form holds two cheques side by side. They pay no title, so their backs are
-- blank and their copies and receipts come from the movement itself.
INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, DOCUMENTO,
                                          CODIGO_ESPECIE_MOVIMENTO, VALOR, ORIGEM, NOMINAL, IMPRIME_RECIBO, SITUACAO, DATA_CONCILIACAO) VALUES
    (90001, 1, '2026-12-15', 102, '-', 'CHE', 777777.77, NULL, 'Construtora Vale do Atibaia Ltda', 1, NULL, NULL),
    (90002, 1, '2026-12-15', 102, '-', 'CHE', 1234.56, NULL, 'Posto Rodovia 330 Ltda', 1, NULL, NULL),
    (90003, 3, '2026-12-15', 102, '-', 'CHE', 999.00, NULL, 'Cooperativa de Laticínios Serra Azul', 1, NULL, NULL),
    (90004, 3, '2026-12-15', 102, '-', 'CHE', 3.00, NULL, 'Cartório do 2º Ofício de Campinas', 0, NULL, NULL),
    (90005, 3, '2026-12-15', 102, '-', 'CHE', 100.00, NULL, 'Associação Comercial de Campinas', 0, NULL, NULL);

-- ---------------------------------------------------------------------------------------------
-- Receivables: customers, invoices and their titles for slips and duplicatas
-- ---------------------------------------------------------------------------------------------

INSERT INTO VANTO_FIS.CIDADE (CODIGO_CIDADE, DESCRICAO, UF) VALUES
    (3509502, 'Campinas', 'SP'),
    (3550308, 'São Paulo', 'SP'),
    (3543402, 'Ribeirão Preto', 'SP'),
    (5218805, 'Rio Verde', 'GO'),
    (3170206, 'Uberlândia', 'MG'),
    (4113700, 'Londrina', 'PR');

INSERT INTO VANTO_FIS.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME) VALUES
    (11, 'Carlos Eduardo Martins'),
    (12, 'Fernanda Lopes Azevedo'),
    (13, 'Representações Rio Pardo Ltda');

-- Customer 1003 has no billing address of its own (the duplicata falls back to its address).
INSERT INTO VANTO_FIS.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CEP, CODIGO_CIDADE,
                               ENDERECO_COBRANCA, NUMERO_COBRANCA, BAIRRO_COBRANCA, CEP_COBRANCA, CODIGO_CIDADE_COBRANCA,
                               CODIGO_CONTA_CONTABIL) VALUES
    (1001, 'Supermercados Bom Preço Ltda', 'J', '61.284.907/0001-14', '412.759.065.112',
        'Avenida das Amoreiras', '1450', 'Parque Itália', '13036-225', 3509502,
        'Rua Coronel Quirino', '1120', 'Cambuí', '13025-002', 3509502, 11201),
    (1002, 'Rede Econômica de Supermercados S.A.', 'J', '19.462.753/0001-47', '563.128.746.119',
        'Avenida Sapopemba', '4100', 'Vila Diva', '03345-000', 3550308,
        'Avenida Paulista', '2064', 'Bela Vista', '01310-200', 3550308, 11201),
    (1003, 'Padaria e Confeitaria Trigo de Ouro Ltda', 'J', '77.301.548/0001-04', '339.012.651.110',
        'Avenida Independência', '2380', 'Jardim Sumaré', '14025-230', 3543402,
        NULL, NULL, NULL, NULL, NULL, 11201),
    (1004, 'Antônio Carlos Ferreira', 'F', '165.820.473-53', NULL,
        'Rodovia GO-174', 'km 12', 'Zona Rural', '75901-970', 5218805,
        'Rua Costa Gomes', '415', 'Centro', '75901-030', 5218805, 11202),
    (1005, 'Atacadista Triângulo Mineiro Ltda', 'J', '40.628.391/0001-08', NULL,
        'Avenida Rondon Pacheco', '3900', 'Tibery', '38405-142', 3170206,
        'Avenida Rondon Pacheco', '3900', 'Tibery', '38405-142', 3170206, 11201),
    (1006, 'Luciana Mendes Barros', 'F', '238.401.957-05', NULL,
        'Rua Pernambuco', '880', 'Centro', '86020-120', 4113700,
        'Rua Pernambuco', '880', 'Centro', '86020-120', 4113700, 11201);

-- Invoices of company 1; 18451 and 18452 left on the same shipping list.
INSERT INTO VANTO_FIS.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE, DATA_EMISSAO, DATA_SAIDA,
                                  SEQUENCIAL_ROMANEIO, VALOR_TOTAL) VALUES
    (70001, 1, 18451, '1', 1001, '2026-12-10', '2026-12-10', 301, 12840.00),
    (70002, 1, 18452, '1', 1002, '2026-12-10', '2026-12-11', 301, 27600.00),
    (70003, 1, 18453, '1', 1003, '2026-12-11', '2026-12-11', 302, 3980.50),
    (70004, 1, 18454, '1', 1005, '2026-12-14', '2026-12-14', NULL, 15420.00),
    (70005, 1, 18455, '1', 1006, '2026-12-14', '2026-12-15', NULL, 86.40),
    (70006, 1, 18456, '1', 1004, '2026-12-15', '2026-12-15', 303, 9450.00);

-- The order of invoice 18454 carries a contractual discount.
INSERT INTO VANTO_FIS.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO) VALUES
    (9001, 1, 1001, '2026-12-05'),
    (9002, 1, 1002, '2026-12-05'),
    (9003, 1, 1003, '2026-12-08'),
    (9004, 1, 1005, '2026-12-12');

INSERT INTO VANTO_FIS.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, DESCONTO_CONTRATUAL) VALUES
    (1, 9001, 0),
    (2, 9001, 0),
    (3, 9002, 0),
    (4, 9003, 0),
    (5, 9004, 257.00),
    (6, 9004, 0);

-- Slips below the minimum amount of simple collection get the additional fee.
INSERT INTO VANTO_FIN.ESPECIE_COBRANCA (CODIGO_ESPECIE_COBRANCA, DESCRICAO, OBSERVACAO, VALOR_MINIMO_BOLETO, TAXA_ADICIONAL) VALUES
    (1, 'Cobrança simples', 'Após o vencimento, juros de 1% ao mês.', 100.00, 3.90),
    (2, 'Cobrança caucionada', 'Título caucionado: pagável somente no banco indicado.', 0, 0),
    (3, 'Carteira', NULL, 0, 0);

-- Duplicatas 'G' wait for printing; 80005 already has its Real slip (bank number 1530) and its
-- duplicata; 80006 is payable on presentation (due on its issue date); 80011 is settled.
INSERT INTO VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_NOTA_SAIDA,
                                      CODIGO_ESPECIE_COBRANCA, CODIGO_BANCO, NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO,
                                      DATA_VENCIMENTO_ORIGINAL, VALOR, DESCONTO, DATA_DESCONTO, ABATIMENTO, MORA_DIARIA, DATA_BAIXA,
                                      SITUACAO, SITUACAO_DUPLICATA) VALUES
    (80001, 1, 1001, 11, 70001, 1, 237, '18451/1', NULL, '2026-12-10', '2027-01-09', '2027-01-09', 6420.00, 64.20, '2027-01-04', 0, 2.14, NULL, NULL, 'G'),
    (80002, 1, 1001, 11, 70001, 1, 237, '18451/2', NULL, '2026-12-10', '2027-02-08', '2027-02-08', 6420.00, 0, NULL, 0, 2.14, NULL, NULL, 'G'),
    (80003, 1, 1002, 12, 70002, 1, 1, '18452/1', NULL, '2026-12-10', '2027-01-09', '2027-01-09', 13800.00, 0, NULL, 0, 4.60, NULL, NULL, 'G'),
    (80004, 1, 1002, 12, 70002, 1, 1, '18452/2', NULL, '2026-12-10', '2027-02-08', '2027-02-08', 13800.00, 0, NULL, 0, 4.60, NULL, NULL, 'G'),
    (80005, 1, 1003, 13, 70003, 1, 356, '18453/1', '1530', '2026-12-11', '2027-01-11', '2027-01-11', 3980.50, 0, NULL, 0, 1.33, NULL, 'I', 'I'),
    (80006, 1, 1005, 12, 70004, 2, 237, '18454/1', NULL, '2026-12-14', '2026-12-14', '2026-12-14', 5140.00, 0, NULL, 0, 1.71, NULL, NULL, 'G'),
    (80007, 1, 1005, 12, 70004, 2, 237, '18454/2', NULL, '2026-12-14', '2027-01-13', '2027-01-13', 5140.00, 0, NULL, 257.00, 1.71, NULL, NULL, 'G'),
    (80008, 1, 1005, 12, 70004, 2, 237, '18454/3', NULL, '2026-12-14', '2027-02-12', '2027-02-12', 5140.00, 0, NULL, 0, 1.71, NULL, NULL, 'G'),
    (80009, 1, 1006, 11, 70005, 1, 237, '18455/1', NULL, '2026-12-14', '2027-01-13', '2027-01-13', 86.40, 0, NULL, 0, 0.03, NULL, NULL, 'G'),
    (80010, 1, 1004, 13, 70006, 3, 1, '18456/1', NULL, '2026-12-15', '2027-03-15', '2027-03-15', 9450.00, 0, NULL, 0, 3.15, NULL, NULL, 'G'),
    (80011, 1, 1003, 13, NULL, 1, 356, '18399/1', '1498', '2026-11-03', '2026-12-03', '2026-12-03', 2150.00, 0, NULL, 0, 0.72, '2026-12-03', 'I', 'I');

-- OBSERVACAO2 lists the invoices a cooperative slip prints; the duplicatas print all four.
INSERT INTO VANTO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2,
                                                 OBSERVACAO3, OBSERVACAO4) VALUES
    (1, 80005, 'Pedido 9003', '18453', 'Entrega 11/12/2026', 0),
    (2, 80007, 'Acordo comercial 2026/41', '18454', 'Abatimento contratual', 257.00),
    (3, 80010, 'Venda balcão safra 2026/27', '18456', 'Fazenda Santa Luzia', 0),
    (4, 80010, 'Sementes e defensivos', '18456', NULL, 0);

INSERT INTO VANTO_FIN.TIPO_INSTRUCAO_COBRANCA (CODIGO_TIPO_INSTRUCAO, DESCRICAO, CAMPO_MODIFICACAO) VALUES
    (1, 'Protestar 5 dias após o vencimento', NULL),
    (2, 'Conceder abatimento por acordo comercial', 'A'),
    (3, 'Não receber após o vencimento', NULL);

-- 80007 carries the commercial-agreement instruction of an order with a contractual discount.
INSERT INTO VANTO_FIN.INSTRUCAO_COBRANCA (ID_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_INSTRUCAO, SEQUENCIAL_PEDIDO) VALUES
    (1, 80001, 1, 9001),
    (2, 80007, 2, 9004),
    (3, 80003, 1, 9002);

-- A counter sale to a rural producer: its duplicata takes the farm's address and registration.
INSERT INTO VANTO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, INSCRICAO_PRODUTOR, ENDERECO, CIDADE, CEP, UF) VALUES
    (1, 1004, 'Fazenda Santa Luzia', '10.481.273-7', 'Rodovia GO-174, km 12', 'Rio Verde', '75901-970', 'GO');

INSERT INTO VANTO_FIN.VENDA_PDV (SEQUENCIAL_VENDA_PDV, CODIGO_EMPRESA, CODIGO_CLIENTE, ID_PROPRIEDADE_RURAL, DATA_VENDA, VALOR) VALUES
    (1, 1, 1004, 1, '2026-12-15', 9450.00);

INSERT INTO VANTO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_VENDA_PDV) VALUES
    (80010, 1);

-- ---------------------------------------------------------------------------------------------
-- Sequences past the keys used above
-- ---------------------------------------------------------------------------------------------

UPDATE VANTO.SEQUENCES SET LAST_VALUE = 8 WHERE NAME = 'VANTO_FIN' || '.SQ_MOVIMENTO_BANCARIO';
UPDATE VANTO.SEQUENCES SET LAST_VALUE = 1 WHERE NAME = 'VANTO_FIN' || '.SQ_HISTORICO_CANC_PAGFOR';
