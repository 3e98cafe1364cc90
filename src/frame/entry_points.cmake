# The entry points the host may call. Each one is exported under exactly this name and nothing
# else of the library is: adding an entry point means adding its name here.
set(VANTO_ENTRY_POINTS
    DBSync
    LibExit
    ex_gera_pagamento_eletronico_bradesco
    ex_gera_pagamento_eletronico_bradescocnab240
    ex_gera_pagamento_eletronico_cnab240
    ex_gera_pagamento_eletronico_itau
    ex_processar_retorno
    ex_processar_retorno_bradesco
    ex_processar_retorno_bradescocnab240
    ex_processar_retorno_cnab240
    ex_processar_retorno_itau
    ex_imprime_boletos_nota_saida_banco_do_brasil
    ex_imprime_boletos_nota_saida_bradesco
    ex_imprime_boletos_nota_saida_credinosp
    ex_imprime_boletos_nota_saida_real
    ex_impressao_boleto_quendor
    ex_impressao_duplicata_mirtavalde
    ex_impressao_duplicata_porvelina
    ex_impressao_cheque_feltrom
)
