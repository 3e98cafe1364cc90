#!/usr/bin/env python3
"""The demo's Bradesco payment grown to many items: its first title, the title's modality record
and its item copied COUNT times, keyed from 1000000 on (as the benchmarks grow it).

Usage: grow-payment.py DATABASE COUNT"""
import sqlite3
import sys

db = sqlite3.connect(sys.argv[1])
last = 1000000 + int(sys.argv[2]) - 1
for table, keys in (("VANTO_FIN.TITULO_PAGAR", ["SEQUENCIAL_TITULO_PAGAR"]),
                    ("VANTO_FIN.TITULO_PAGAR_MODALIDADE",
                     ["ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR"]),
                    ("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                     ["SEQUENCIAL_ITEM_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR",
                      "ID_TITULO_PAGAR_MODALIDADE"])):
    columns = [row[1] for row in db.execute(f'PRAGMA table_info("{table}")')]
    source = ", ".join("n.k" if c in keys else f'"{c}"' for c in columns)
    db.execute(f'''INSERT INTO "{table}" ({", ".join(f'"{c}"' for c in columns)})
                   WITH RECURSIVE n(k) AS (SELECT 1000000 UNION ALL SELECT k + 1 FROM n
                                           WHERE k < {last})
                   SELECT {source} FROM n, "{table}" WHERE "{keys[0]}" = 101''')
db.commit()
