-- Custom fields, user-defined forms and extended properties.
SET client_min_messages = warning;

-- Custom fields: categories of one bound table each, typed properties,
-- the code lists of list-type properties and the stored values.
CREATE TABLE egym_kategoria (
    kod      serial PRIMARY KEY,
    nev      varchar(200),
    tabla    varchar(30) NOT NULL,
    sorrend  integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_egym_kategoria_tabla ON egym_kategoria (tabla, sorrend);

CREATE TABLE egym_tulajdonsag (
    kod            serial PRIMARY KEY,
    nev            varchar(200),
    tipus          varchar(30),
    leiras         text,
    kotelezo       boolean NOT NULL DEFAULT false,
    kateg_kod      integer REFERENCES egym_kategoria (kod),
    sorrend        integer NOT NULL DEFAULT 100,
    megjelenites1  boolean NOT NULL DEFAULT false,
    megjelenites2  boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_egym_tulajdonsag_kateg ON egym_tulajdonsag (kateg_kod);

CREATE TABLE egym_kodnev (
    kod       serial PRIMARY KEY,
    nev       varchar(250),
    prop_kod  integer NOT NULL REFERENCES egym_tulajdonsag (kod),
    sorrend   integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_egym_kodnev_prop ON egym_kodnev (prop_kod, sorrend);

CREATE TABLE egym_adat (
    kod           serial PRIMARY KEY,
    prop_kod      integer NOT NULL REFERENCES egym_tulajdonsag (kod),
    kapcsolt_kod  integer NOT NULL,
    ertek_bool    boolean,
    ertek_str     text,
    ertek_memo    text,
    ertek_lookup  integer,
    ertek_int     integer,
    ertek_double  double precision
);
CREATE INDEX ix_egym_adat_kapcsolt ON egym_adat (kapcsolt_kod, prop_kod);
CREATE INDEX ix_egym_adat_prop_lookup ON egym_adat (prop_kod, ertek_lookup);
