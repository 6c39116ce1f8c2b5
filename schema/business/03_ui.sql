-- Shared user-interface toolkit: the pictures attached to records, the usual
-- values of free-text fields, template texts and the HTML form-letter log.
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

-- Template texts, keyed by the field they belong to ("table.field").
CREATE SEQUENCE sabszov_id_seq;
CREATE TABLE sabszov (
    id     integer PRIMARY KEY DEFAULT nextval('sabszov_id_seq'),
    mezo   varchar(100) NOT NULL,
    cimke  varchar(25),
    szoveg text
);
CREATE INDEX ix_sabszov_mezo ON sabszov (mezo);

-- One row per generated HTML form letter.
CREATE SEQUENCE html_formalevel_naplo_id_seq;
CREATE TABLE html_formalevel_naplo (
    id            integer PRIMARY KEY DEFAULT nextval('html_formalevel_naplo_id_seq'),
    tipus_kod     integer,
    partner_kod   integer,
    cimzett_ceg   text,
    cimzett_nev   text,
    cimzett_email text,
    targy         text,
    tartalom      text,
    parameterek   text,
    kikuldve      boolean NOT NULL DEFAULT false,
    hibauzenet    text,
    x_ins_date    timestamp DEFAULT current_timestamp
);

-- Change history: one row per stored copy of a business record ("M" change,
-- "D" deletion), the row as XML.
CREATE SEQUENCE tervix_history__kod_seq;
CREATE TABLE tervix_history (
    _kod        integer PRIMARY KEY DEFAULT nextval('tervix_history__kod_seq'),
    _tipus      char(1) NOT NULL,
    tablanev    varchar(100) NOT NULL,
    tablakod    integer NOT NULL,
    _rogzitette integer,
    _rogzitve   timestamp NOT NULL DEFAULT clock_timestamp(),
    adatok      text,
    masterkod   integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE tervix_history__kod_seq OWNED BY tervix_history._kod;
CREATE INDEX ix_tervix_history_rekord ON tervix_history (tablanev, tablakod);
