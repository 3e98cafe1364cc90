<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Informe o número da cópia cheque...</source>
        <translation>Informe el número de la copia del cheque...</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>vanto::host::InspectorWindow</name>
    <message>
        <source>Inspeção de %1</source>
        <translation>Inspección de %1</translation>
    </message>
    <message>
        <source>%1 — leiaute %2 (banco %3), %4 registro(s), %5 problema(s)</source>
        <translation>%1 — diseño %2 (banco %3), %4 registro(s), %5 problema(s)</translation>
    </message>
    <message>
        <source>Registro / campo</source>
        <translation>Registro / campo</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado.</source>
        <translation>No se encontró ningún problema.</translation>
    </message>
    <message>
        <source>Inspeção de arquivo</source>
        <translation>Inspección de archivo</translation>
    </message>
</context>
<context>
    <name>vanto::host::MainWindow</name>
    <message>
        <source>Biblioteca carregada: %1</source>
        <translation>Biblioteca cargada: %1</translation>
    </message>
    <message>
        <source>Biblioteca não carregada</source>
        <translation>Biblioteca no cargada</translation>
    </message>
    <message>
        <source>Vanto - Pagamentos Eletrônicos</source>
        <translation>Vanto - Pagos Electrónicos</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Enviar ao Banco</source>
        <translation>&amp;Enviar al Banco</translation>
    </message>
    <message>
        <source>&amp;Inspecionar Arquivo</source>
        <translation>&amp;Inspeccionar Archivo</translation>
    </message>
    <message>
        <source>&amp;Processar Arquivo Retorno</source>
        <translation>&amp;Procesar Archivo de Retorno</translation>
    </message>
    <message>
        <source>&amp;Cancelar Títulos Remetidos</source>
        <translation>&amp;Cancelar Títulos Remitidos</translation>
    </message>
    <message>
        <source>Impressão de &amp;Cheques</source>
        <translation>Impresión de &amp;Cheques</translation>
    </message>
    <message>
        <source>Impressão de &amp;Boletos</source>
        <translation>Impresión de &amp;Boletos</translation>
    </message>
    <message>
        <source>Impressão de &amp;Duplicatas</source>
        <translation>Impresión de &amp;Duplicatas</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Pagamentos</source>
        <translation>&amp;Pagos</translation>
    </message>
    <message>
        <source>&amp;Impressão</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <source>Pagamentos</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <source>Pagamento de</source>
        <translation>Pago del</translation>
    </message>
    <message>
        <source>a</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência / Conta</source>
        <translation>Agencia / Cuenta</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 pagamento(s), total %2</source>
        <translation>%1 pago(s), total %2</translation>
    </message>
    <message>
        <source>O arquivo %1 do pagamento %2 não está na pasta de remessa.</source>
        <translation>El archivo %1 del pago %2 no está en la carpeta de remesa.</translation>
    </message>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Impresión de Boletos</translation>
    </message>
    <message>
        <source>Impressão de Duplicatas</source>
        <translation>Impresión de Duplicatas</translation>
    </message>
    <message>
        <source>Formulário:</source>
        <translation>Formulario:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Nota fiscal:</source>
        <translation>Factura:</translation>
    </message>
</context>
<context>
    <name>vanto::host::PaymentList</name>
    <message>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Em envio</source>
        <translation>En envío</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Com rejeições</source>
        <translation>Con rechazos</translation>
    </message>
</context>
<context>
    <name>vanto::inspect</name>
    <message>
        <source>O leiaute do arquivo não foi reconhecido pelo seu header; informe o banco (--bank N).</source>
        <translation>El diseño del archivo no se reconoció por su header; indique el banco (--bank N).</translation>
    </message>
    <message>
        <source>campo incompleto: o registro termina antes dele</source>
        <translation>campo incompleto: el registro termina antes de él</translation>
    </message>
    <message>
        <source>campo numérico com caracteres não numéricos</source>
        <translation>campo numérico con caracteres no numéricos</translation>
    </message>
    <message>
        <source>data inválida</source>
        <translation>fecha inválida</translation>
    </message>
    <message>
        <source>o arquivo diz %1; contados %2</source>
        <translation>el archivo dice %1; contados %2</translation>
    </message>
    <message>
        <source>o lote anterior não tem trailer de lote</source>
        <translation>el lote anterior no tiene trailer de lote</translation>
    </message>
    <message>
        <source>número do registro no lote fora de sequência (%1 depois de %2)</source>
        <translation>número del registro en el lote fuera de secuencia (%1 después de %2)</translation>
    </message>
    <message>
        <source>trailer de lote sem header de lote</source>
        <translation>trailer de lote sin header de lote</translation>
    </message>
    <message>
        <source>o arquivo não começa pelo header de arquivo</source>
        <translation>el archivo no empieza por el header de archivo</translation>
    </message>
    <message>
        <source>falta o trailer de arquivo no fim</source>
        <translation>falta el trailer de archivo al final</translation>
    </message>
    <message>
        <source>lote sem trailer de lote</source>
        <translation>lote sin trailer de lote</translation>
    </message>
    <message>
        <source>número sequencial fora de sequência (%1 depois de %2)</source>
        <translation>número secuencial fuera de secuencia (%1 después de %2)</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>O arquivo está vazio.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>A conversão de Windows-1252 não está disponível.</source>
        <translation>La conversión de Windows-1252 no está disponible.</translation>
    </message>
    <message>
        <source>registro com %1 caracteres; o leiaute pede %2</source>
        <translation>registro con %1 caracteres; el diseño pide %2</translation>
    </message>
    <message>
        <source>tipo de registro desconhecido</source>
        <translation>tipo de registro desconocido</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>linha %1, %2 (%3-%4): %5</source>
        <translation>línea %1, %2 (%3-%4): %5</translation>
    </message>
    <message>
        <source>%1: %2 (banco %3)</source>
        <translation>%1: %2 (banco %3)</translation>
    </message>
    <message>
        <source>linha %1: %2 (%3 caracteres)</source>
        <translation>línea %1: %2 (%3 caracteres)</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado.</source>
        <translation>No se encontró ningún problema.</translation>
    </message>
    <message>
        <source>%1 problema(s):</source>
        <translation>%1 problema(s):</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Impressao_Cheque_Adiciona_Feltrom</name>
    <message>
        <source>Adicionar Cheques</source>
        <translation>Agregar Cheques</translation>
    </message>
    <message>
        <source>Não Impressos</source>
        <translation>No Impresos</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Impresos</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Ejecuta</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominativo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Impressao_Cheque_Feltrom_Form</name>
    <message>
        <source>Impressão dos Cheques</source>
        <translation>Impresión de los Cheques</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Búsqueda de Números de Cuenta</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Ejecuta la consulta</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominativo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Numeração de Cheques</source>
        <translation>Numeración de Cheques</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Cheque</source>
        <translation>&amp;Cheque</translation>
    </message>
    <message>
        <source>&amp;Verso</source>
        <translation>&amp;Reverso</translation>
    </message>
    <message>
        <source>Cóp&amp;ia </source>
        <translation>Cop&amp;ia </translation>
    </message>
    <message>
        <source>&amp;Relação</source>
        <translation>&amp;Relación</translation>
    </message>
    <message>
        <source>Reci&amp;bo</source>
        <translation>Reci&amp;bo</translation>
    </message>
    <message>
        <source>Selecio&amp;nar Todos</source>
        <translation>Selecci&amp;onar Todos</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Impressao_Cheque_Modifica_Feltrom</name>
    <message>
        <source>Modificar Cheque</source>
        <translation>Modificar Cheque</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominativo</translation>
    </message>
</context>
<context>
    <name>vanto::printing::TF_Relatorio_Recibo</name>
    <message>
        <source>Impressão de Recibos</source>
        <translation>Impresión de Recibos</translation>
    </message>
</context>
<context>
    <name>vanto::remittance::RemittanceRun</name>
    <message>
        <source>Validando os itens do pagamento</source>
        <translation>Validando los ítems del pago</translation>
    </message>
    <message>
        <source>Gravando o arquivo de remessa</source>
        <translation>Grabando el archivo de remesa</translation>
    </message>
</context>
<context>
    <name>vanto::returns::CancellationGrid</name>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>vanto::returns::ReturnGrid</name>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Chave Título</source>
        <translation>Clave Título</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Nome Fornecedor</source>
        <translation>Nombre Proveedor</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Campo Total</source>
        <translation>Campo Total</translation>
    </message>
    <message>
        <source>Nr. Pagamento</source>
        <translation>Nro. Pago</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Valor Documento</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo Documento</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>vanto::returns::Settlement</name>
    <message>
        <source>Processando o retorno</source>
        <translation>Procesando el retorno</translation>
    </message>
</context>
<context>
    <name>vanto::returns::TF_CancelamentoTituloPagfor_Form</name>
    <message>
        <source>Cancelamento de Títulos do PagFor </source>
        <translation>Cancelación de Títulos de PagFor </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>&amp;Cancelar Remessa</source>
        <translation>&amp;Cancelar Remesa</translation>
    </message>
    <message>
        <source>Cancela o Título Selecionado.</source>
        <translation>Cancela el Título Seleccionado.</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Ejecuta</translation>
    </message>
</context>
<context>
    <name>vanto::returns::TF_Processar_Retorno</name>
    <message>
        <source>Lendo o arquivo de retorno</source>
        <translation>Leyendo el archivo de retorno</translation>
    </message>
</context>
<context>
    <name>vanto::returns::TF_Processar_Retorno_Form</name>
    <message>
        <source>Processar Arquivo Retorno</source>
        <translation>Procesar Archivo de Retorno</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Executar</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>Chave Pagamento Eletrônico:</source>
        <translation>Clave Pago Electrónico:</translation>
    </message>
    <message>
        <source>Data Pagamento:</source>
        <translation>Fecha de Pago:</translation>
    </message>
    <message>
        <source>Valor Total:</source>
        <translation>Valor Total:</translation>
    </message>
    <message>
        <source>&amp;Processa Retorno</source>
        <translation>&amp;Procesar Retorno</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancelar Títulos</source>
        <translation>&amp;Cancelar Títulos</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Detail_Grid</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Print_Form</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>&amp;Configurar</source>
        <translation>&amp;Configurar</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>vanto::screens::TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>vanto::ui::Progress</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
