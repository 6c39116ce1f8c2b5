-- Shared user-interface toolkit: the pictures attached to records and the
-- usual values of free-text fields.
SET client_min_messages = warning;

-- UI toolkit: one picture per record, keyed by the record type code (upper
-- case) and the record's integer key.
CREATE SEQUENCE tervixkep_tvxkep_kod_seq;
CREATE TABLE tervixkep (
    tvxkep_kod   integer PRIMARY KEY DEFAULT nextval('tervixkep_tvxkep_kod_seq'),
    tvxkep_tipus varchar(30) NOT NULL,
    tvxkep_adat  integer NOT NULL,
    tvxkep_kep   bytea
);
CREATE INDEX ix_tervixkep_tipus_adat ON tervixkep (tvxkep_tipus, tvxkep_adat);

-- UI: the usual values of free-text fields, one row per field keyed by
-- "table.field" in lower case; the items one per line (CR LF).
CREATE TABLE listak (
    mezo   varchar(100) PRIMARY KEY,
    lista  text
);
