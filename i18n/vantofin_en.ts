<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Informe o número da cópia cheque...</source>
        <translation>Enter the number of the cheque copy...</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vanto::host::InspectorWindow</name>
    <message>
        <source>Inspeção de %1</source>
        <translation>Inspection of %1</translation>
    </message>
    <message>
        <source>%1 — leiaute %2 (banco %3), %4 registro(s), %5 problema(s)</source>
        <translation>%1 — layout %2 (bank %3), %4 record(s), %5 problem(s)</translation>
    </message>
    <message>
        <source>Registro / campo</source>
        <translation>Record / field</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado.</source>
        <translation>No problem found.</translation>
    </message>
    <message>
        <source>Inspeção de arquivo</source>
        <translation>File inspection</translation>
    </message>
</context>
<context>
    <name>vanto::host::MainWindow</name>
    <message>
        <source>Biblioteca carregada: %1</source>
        <translation>Library loaded: %1</translation>
    </message>
    <message>
        <source>Biblioteca não carregada</source>
        <translation>Library not loaded</translation>
    </message>
    <message>
        <source>Vanto - Pagamentos Eletrônicos</source>
        <translation>Vanto - Electronic Payments</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Enviar ao Banco</source>
        <translation>&amp;Send to Bank</translation>
    </message>
    <message>
        <source>&amp;Inspecionar Arquivo</source>
        <translation>&amp;Inspect File</translation>
    </message>
    <message>
        <source>&amp;Processar Arquivo Retorno</source>
        <translation>&amp;Process Return File</translation>
    </message>
    <message>
        <source>&amp;Cancelar Títulos Remetidos</source>
        <translation>&amp;Cancel Remitted Titles</translation>
    </message>
    <message>
        <source>Impressão de &amp;Cheques</source>
        <translation>&amp;Cheque Printing</translation>
    </message>
    <message>
        <source>Impressão de &amp;Boletos</source>
        <translation>Bank &amp;Slip Printing</translation>
    </message>
    <message>
        <source>Impressão de &amp;Duplicatas</source>
        <translation>&amp;Duplicata Printing</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Pagamentos</source>
        <translation>&amp;Payments</translation>
    </message>
    <message>
        <source>&amp;Impressão</source>
        <translation>P&amp;rinting</translation>
    </message>
    <message>
        <source>Pagamentos</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Pagamento de</source>
        <translation>Payment from</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência / Conta</source>
        <translation>Branch / Account</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 pagamento(s), total %2</source>
        <translation>%1 payment(s), total %2</translation>
    </message>
    <message>
        <source>O arquivo %1 do pagamento %2 não está na pasta de remessa.</source>
        <translation>File %1 of payment %2 is not in the remittance folder.</translation>
    </message>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Bank Slip Printing</translation>
    </message>
    <message>
        <source>Impressão de Duplicatas</source>
        <translation>Duplicata Printing</translation>
    </message>
    <message>
        <source>Formulário:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Nota fiscal:</source>
        <translation>Invoice:</translation>
    </message>
</context>
<context>
    <name>vanto::host::PaymentList</name>
    <message>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Em envio</source>
        <translation>Being sent</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Com rejeições</source>
        <translation>With rejections</translation>
    </message>
</context>
<context>
    <name>vanto::inspect</name>
    <message>
        <source>O leiaute do arquivo não foi reconhecido pelo seu header; informe o banco (--bank N).</source>
        <translation>The file&apos;s layout was not recognised by its header; give the bank (--bank N).</translation>
    </message>
    <message>
        <source>campo incompleto: o registro termina antes dele</source>
        <translation>incomplete field: the record ends before it</translation>
    </message>
    <message>
        <source>campo numérico com caracteres não numéricos</source>
        <translation>numeric field with non-numeric characters</translation>
    </message>
    <message>
        <source>data inválida</source>
        <translation>invalid date</translation>
    </message>
    <message>
        <source>o arquivo diz %1; contados %2</source>
        <translation>the file says %1; counted %2</translation>
    </message>
    <message>
        <source>o lote anterior não tem trailer de lote</source>
        <translation>the previous batch has no batch trailer</translation>
    </message>
    <message>
        <source>número do registro no lote fora de sequência (%1 depois de %2)</source>
        <translation>record number in the batch out of sequence (%1 after %2)</translation>
    </message>
    <message>
        <source>trailer de lote sem header de lote</source>
        <translation>batch trailer without a batch header</translation>
    </message>
    <message>
        <source>o arquivo não começa pelo header de arquivo</source>
        <translation>the file does not start with the file header</translation>
    </message>
    <message>
        <source>falta o trailer de arquivo no fim</source>
        <translation>the file trailer is missing at the end</translation>
    </message>
    <message>
        <source>lote sem trailer de lote</source>
        <translation>batch without a batch trailer</translation>
    </message>
    <message>
        <source>número sequencial fora de sequência (%1 depois de %2)</source>
        <translation>sequence number out of sequence (%1 after %2)</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>O arquivo está vazio.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>A conversão de Windows-1252 não está disponível.</source>
        <translation>The Windows-1252 conversion is not available.</translation>
    </message>
    <message>
        <source>registro com %1 caracteres; o leiaute pede %2</source>
        <translation>record of %1 characters; the layout asks for %2</translation>
    </message>
    <message>
        <source>tipo de registro desconhecido</source>
        <translation>unknown record type</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>linha %1, %2 (%3-%4): %5</source>
        <translation>line %1, %2 (%3-%4): %5</translation>
    </message>
    <message>
        <source>%1: %2 (banco %3)</source>
        <translation>%1: %2 (bank %3)</translation>
    </message>
    <message>
        <source>linha %1: %2 (%3 caracteres)</source>
        <translation>line %1: %2 (%3 characters)</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado.</source>
        <translation>No problem found.</translation>
    </message>
    <message>
        <source>%1 problema(s):</source>
        <translation>%1 problem(s):</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Impressao_Cheque_Adiciona_Feltrom</name>
    <message>
        <source>Adicionar Cheques</source>
        <translation>Add Cheques</translation>
    </message>
    <message>
        <source>Não Impressos</source>
        <translation>Not Printed</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Impressao_Cheque_Feltrom_Form</name>
    <message>
        <source>Impressão dos Cheques</source>
        <translation>Cheque Printing</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Search Account Numbers</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Runs the query</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Numeração de Cheques</source>
        <translation>Cheque Numbering</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Cheque</source>
        <translation>&amp;Cheque</translation>
    </message>
    <message>
        <source>&amp;Verso</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Cóp&amp;ia </source>
        <translation>Cop&amp;y </translation>
    </message>
    <message>
        <source>&amp;Relação</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>Reci&amp;bo</source>
        <translation>Recei&amp;pt</translation>
    </message>
    <message>
        <source>Selecio&amp;nar Todos</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Impressao_Cheque_Modifica_Feltrom</name>
    <message>
        <source>Modificar Cheque</source>
        <translation>Modify Cheque</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Payee</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Relatorio_Recibo</name>
    <message>
        <source>Impressão de Recibos</source>
        <translation>Receipt Printing</translation>
    </message>
</context>
<context>
    <name>vanto::remittance::RemittanceRun</name>
    <message>
        <source>Validando os itens do pagamento</source>
        <translation>Validating the payment items</translation>
    </message>
    <message>
        <source>Gravando o arquivo de remessa</source>
        <translation>Writing the remittance file</translation>
    </message>
</context>
<context>
    <name>vanto::returns::CancellationGrid</name>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>vanto::returns::ReturnGrid</name>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Chave Título</source>
        <translation>Title Key</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Nome Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Campo Total</source>
        <translation>Full Account</translation>
    </message>
    <message>
        <source>Nr. Pagamento</source>
        <translation>Payment No.</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Document Amount</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>vanto::returns::Settlement</name>
    <message>
        <source>Processando o retorno</source>
        <translation>Processing the return</translation>
    </message>
</context>
<context>
    <name>vanto::returns::TF_CancelamentoTituloPagfor_Form</name>
    <message>
        <source>Cancelamento de Títulos do PagFor </source>
        <translation>PagFor Title Cancellation </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>&amp;Cancelar Remessa</source>
        <translation>&amp;Cancel Remittance</translation>
    </message>
    <message>
        <source>Cancela o Título Selecionado.</source>
        <translation>Cancels the selected title.</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Run</translation>
    </message>
</context>
<context>
    <name>vanto::returns::TF_Processar_Retorno</name>
    <message>
        <source>Lendo o arquivo de retorno</source>
        <translation>Reading the return file</translation>
    </message>
</context>
<context>
    <name>vanto::returns::TF_Processar_Retorno_Form</name>
    <message>
        <source>Processar Arquivo Retorno</source>
        <translation>Process Return File</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Executar</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>Chave Pagamento Eletrônico:</source>
        <translation>Electronic Payment Key:</translation>
    </message>
    <message>
        <source>Data Pagamento:</source>
        <translation>Payment Date:</translation>
    </message>
    <message>
        <source>Valor Total:</source>
        <translation>Total Amount:</translation>
    </message>
    <message>
        <source>&amp;Processa Retorno</source>
        <translation>&amp;Process Return</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Cancelar Títulos</source>
        <translation>&amp;Cancel Titles</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Detail_Grid</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Print_Form</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Configurar</source>
        <translation>&amp;Setup</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>vanto::ui::Progress</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
