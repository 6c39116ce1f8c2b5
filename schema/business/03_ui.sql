-- Shared user interface: template texts of the memo fields and the log of
-- generated HTML form letters.
SET client_min_messages = warning;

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
