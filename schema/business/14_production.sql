-- Production scheduling and tooling registers.
SET client_min_messages = warning;

-- Dies (cutting tools) with their state ("Aktív" when usable).
CREATE SEQUENCE stanca_kod_seq;
CREATE TABLE stanca (
    kod         integer PRIMARY KEY DEFAULT nextval('stanca_kod_seq'),
    nev         varchar(200),
    sorszam     varchar(50),
    allapot     varchar(40) NOT NULL DEFAULT 'Aktív',
    x_mod_user  integer,
    x_mod_date  timestamp
);
ALTER SEQUENCE stanca_kod_seq OWNED BY stanca.kod;

-- Schedule rows: a part (tag) on the production schedule; x_aktiv while
-- it is planned.
CREATE SEQUENCE termel_kod_seq;
CREATE TABLE termel (
    kod         integer PRIMARY KEY DEFAULT nextval('termel_kod_seq'),
    tag         integer,
    gep         integer,
    kezdes      timestamp,
    x_aktiv     boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE termel_kod_seq OWNED BY termel.kod;
CREATE INDEX ix_termel_tag ON termel (tag);
