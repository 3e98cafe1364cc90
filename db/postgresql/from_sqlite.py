#!/usr/bin/env python3
"""Writes the PostgreSQL form of db/sqlite/schema.sql.

The SQLite schema stays the one place where tables, views and triggers are declared; this turns
it into what PostgreSQL reads, so that a table added there reaches both backends. Only the few
constructs that differ are rewritten:

- owners become schemas (created first); names stay unquoted, so VANTO_FIN.BANCO is
  vanto_fin.banco for PostgreSQL;
- INTEGER becomes BIGINT (keys reach 14 digits), BLOB becomes BYTEA, CHAR(n) becomes VARCHAR(n)
  (PostgreSQL pads CHAR with blanks, SQLite does not);
- every foreign key is deferred to the commit: a settlement writes its rows in the order it
  computes them, and only the committed whole has to be consistent;
- the rows of VANTO.SEQUENCES become real sequences, and VANTO.SEQUENCES a view over them whose
  update sets the sequence (the demo data and the tests write it that way);
- a trigger becomes a PL/pgSQL trigger function and a row trigger;
- SQLite's date and string functions become their PostgreSQL forms: DATE(x) and
  DATE(x, '+n days'), JULIANDAY(x) differences, STRFTIME('%w', x), SUBSTR(x, -n); any other
  use of them stops the build rather than reach PostgreSQL unchanged.

Usage: from_sqlite.py SQLITE_SCHEMA PROGRAMS OUTPUT (PROGRAMS, the server programs written for
PostgreSQL, is appended.)
"""
import re
import sys

OWNERS = ["VANTO", "VANTO_FIN", "VANTO_FIS", "VANTO_MAT", "VANTO_RH", "VANTO_COOP"]


def split_call(text, open_index):
    """Arguments of the call whose '(' is at open_index, and the index after its ')'."""
    depth = 0
    args = []
    start = open_index + 1
    i = open_index
    while i < len(text):
        c = text[i]
        if c == "'":
            i = text.index("'", i + 1)
            while i + 1 < len(text) and text[i + 1] == "'":
                i = text.index("'", i + 2)
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                args.append(text[start:i])
                return args, i + 1
        elif c == "," and depth == 1:
            args.append(text[start:i])
            start = i + 1
        i += 1
    raise ValueError("unclosed call at %d" % open_index)


STRFTIME_FIELDS = {"%Y": "YYYY", "%m": "MM", "%d": "DD", "%H": "HH24", "%M": "MI", "%S": "SS"}
DAYS = re.compile(r"^\s*'([+-]\d+) days?'\s*$")


def rewrite_functions(text):
    pattern = re.compile(r"\b(SUBSTR|DATE|JULIANDAY|STRFTIME)\s*\(", re.IGNORECASE)
    out = []
    pos = 0
    while True:
        m = pattern.search(text, pos)
        if not m:
            out.append(text[pos:])
            return "".join(out)
        # Keywords such as "AS DATE" never stand before "(", so a match is always a call.
        name = m.group(1).upper()
        open_index = m.end() - 1
        args, end = split_call(text, open_index)
        args = [rewrite_functions(a) for a in args]
        out.append(text[pos:m.start()])
        if name == "SUBSTR" and len(args) == 2 and re.fullmatch(r"\s*-\d+\s*", args[1]):
            out.append("RIGHT(%s, %s)" % (args[0], args[1].strip()[1:]))
        elif name == "SUBSTR":
            out.append("SUBSTR(%s)" % ",".join(args))
        elif name == "DATE" and len(args) == 1:
            out.append("CAST(%s AS DATE)" % args[0].strip())
        elif name == "DATE" and len(args) == 2 and DAYS.match(args[1]):
            out.append("(CAST(%s AS DATE) + %d)" % (args[0].strip(),
                                                    int(DAYS.match(args[1]).group(1))))
        elif name == "JULIANDAY" and len(args) == 1:
            out.append("(CAST(%s AS DATE) - DATE '2000-01-01')" % args[0].strip())
        elif name == "STRFTIME" and len(args) == 2 and args[0].strip() == "'%w'":
            # The day of the week as SQLite spells it: '0' on Sunday to '6' on Saturday.
            out.append("CAST(CAST(EXTRACT(DOW FROM CAST(%s AS DATE)) AS INTEGER) AS VARCHAR(1))"
                       % args[1].strip())
        elif name == "STRFTIME" and len(args) == 2 and re.fullmatch(r"\s*'(%[YmdHMS])+'\s*",
                                                                      args[0]):
            picture = args[0].strip()
            for sqlite, postgres in STRFTIME_FIELDS.items():
                picture = picture.replace(sqlite, postgres)
            out.append("TO_CHAR(CAST(%s AS TIMESTAMP), %s)" % (args[1].strip(), picture))
        else:
            raise ValueError("no PostgreSQL form for %s(%s)" % (name, ",".join(args)))
        pos = end


TRIGGER = re.compile(
    r"CREATE TRIGGER\s+(\w+)\s+(AFTER|BEFORE)\s+(INSERT|UPDATE|DELETE)\s+ON\s+([\w.]+)\s*"
    r"(?:WHEN\s+(.*?))?\s*BEGIN\s*(.*?)\s*END;",
    re.IGNORECASE | re.DOTALL)


def rewrite_trigger(m):
    name, when, event, table, condition, body = m.groups()
    schema = table.split(".")[0] if "." in table else "VANTO"
    function = "%s.%s_FN" % (schema, name)
    result = ("CREATE FUNCTION %s() RETURNS trigger LANGUAGE plpgsql AS $$\nBEGIN\n    %s\n"
              "    RETURN NULL;\nEND\n$$;\n" % (function, body.strip()))
    result += "CREATE TRIGGER %s %s %s ON %s FOR EACH ROW" % (name, when, event, table)
    if condition:
        result += " WHEN (%s)" % condition.strip()
    # A rule of the schema, not replication bookkeeping: it fires in every session.
    return result + " EXECUTE FUNCTION %s();\nALTER TABLE %s ENABLE ALWAYS TRIGGER %s;" % (
        function, table, name)


SEQUENCE_ROW = re.compile(
    r"INSERT INTO VANTO\.SEQUENCES \(NAME, LAST_VALUE\) VALUES \('(\w+)' \|\| '\.(\w+)', (\d+)\);")


def main():
    source, programs, target = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(source, encoding="utf-8") as f:
        text = f.read()

    sequences = []

    def sequence(m):
        owner, name, last = m.group(1), m.group(2), int(m.group(3))
        sequences.append("%s.%s" % (owner, name))
        restart = "" if last == 0 else "SELECT setval('%s.%s', %d);" % (owner, name, last)
        return ("CREATE SEQUENCE %s.%s MINVALUE 0 START WITH 1;%s" % (owner, name, restart))

    text = SEQUENCE_ROW.sub(sequence, text)
    text = re.sub(r"CREATE TABLE VANTO\.SEQUENCES \(.*?\);\n", "", text, flags=re.DOTALL)
    text = TRIGGER.sub(rewrite_trigger, text)
    # Types, outside the trigger bodies' text as well (they hold none).
    text = re.sub(r"\bINTEGER\b", "BIGINT", text)
    text = re.sub(r"\bBLOB\b", "BYTEA", text)
    text = re.sub(r"\bCHAR\((\d+)\)", r"VARCHAR(\1)", text)
    text = re.sub(r"(REFERENCES\s+[\w.]+\s*\([^)]*\))", r"\1 DEFERRABLE INITIALLY DEFERRED", text)
    text = re.sub(r"\bCREATE TABLE DUAL\b", "CREATE TABLE PUBLIC.DUAL", text)
    # Comments pass through untouched, code goes through the function rewrite.
    parts = re.split(r"(--[^\n]*)", text)
    text = "".join(p if p.startswith("--") else rewrite_functions(p) for p in parts)

    header = ["-- Generated from db/sqlite/schema.sql by db/postgresql/from_sqlite.py: edit that",
              "-- file, not this one.", ""]
    header += ["CREATE SCHEMA IF NOT EXISTS %s;" % owner for owner in OWNERS]
    header.append("")
    views = []
    for name in sequences:
        views.append("SELECT CAST('%s' AS VARCHAR(128)) AS NAME, CASE WHEN is_called THEN "
                     "last_value ELSE last_value - 1 END AS LAST_VALUE FROM %s" % (name, name))
    footer = ["", "-- The sequences as rows, read and set like the SQLite backend's table."]
    if views:
        footer.append("CREATE VIEW VANTO.SEQUENCES AS\n" + "\nUNION ALL\n".join(views) + ";")
        footer.append("CREATE FUNCTION VANTO.SEQUENCES_SET() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                      "BEGIN\n    PERFORM setval(NEW.NAME, NEW.LAST_VALUE, true);\n"
                      "    RETURN NEW;\nEND\n$$;")
        footer.append("CREATE TRIGGER SEQUENCES_SET INSTEAD OF UPDATE ON VANTO.SEQUENCES "
                      "FOR EACH ROW EXECUTE FUNCTION VANTO.SEQUENCES_SET();")
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(header) + "\n" + text + "\n".join(footer) + "\n\n")
        with open(programs, encoding="utf-8") as p:
            f.write(p.read())


if __name__ == "__main__":
    main()
