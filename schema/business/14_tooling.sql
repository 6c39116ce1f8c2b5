-- Tooling registers.
SET client_min_messages = warning;

-- Dies (cutting tools) with their state ("Aktív" when usable).
CREATE SEQUENCE stanca_kod_seq;
CREATE TABLE stanca (
    kod         integer PRIMARY KEY DEFAULT nextval('stanca_kod_seq'),
    nev         varchar(200),
    allapot     varchar(40) NOT NULL DEFAULT 'Aktív',
    x_mod_user  integer,
    x_mod_date  timestamp
);
ALTER SEQUENCE stanca_kod_seq OWNED BY stanca.kod;
