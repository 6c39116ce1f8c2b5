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

-- CRM extended properties: the bound tables, the categories of one bound
-- table each, typed properties, the type catalogue, the code lists of list
-- properties and the stored values (one row per chosen entry of a
-- multiple-choice list).
CREATE TABLE crm_extprops_tabla (
    tabla  varchar(50) PRIMARY KEY,
    nev    varchar(250)
);
INSERT INTO crm_extprops_tabla (tabla, nev) VALUES
  ('partner', 'Partner'), ('nev', 'Kapcsolattartó'), ('ajanlat', 'Ajánlat'), ('taska', 'Táska');

CREATE TABLE crm_extprops_kategoria (
    kod      serial PRIMARY KEY,
    nev      varchar(250),
    tabla    varchar(50),
    sorrend  integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_crm_extprops_kategoria_tabla ON crm_extprops_kategoria (tabla, sorrend);

CREATE TABLE crm_extprops_tipus (
    tipus    varchar(30) PRIMARY KEY,
    nev      varchar(100),
    support  boolean NOT NULL DEFAULT true
);
INSERT INTO crm_extprops_tipus (tipus, nev, support) VALUES
  ('str', 'Szöveg', true), ('memo', 'Hosszú szöveg', true), ('bool', 'Igen/Nem', true),
  ('lista1', 'Lista (egy érték)', true), ('lista1_r', 'Lista (egy érték, rendezett)', true),
  ('lista2', 'Választható értékek', true), ('lista2_r', 'Választható értékek (rendezett)', true);

CREATE TABLE crm_extprops_props (
    kod        serial PRIMARY KEY,
    nev        varchar(250),
    tipus      varchar(30),
    leiras     text,
    kotelezo   boolean NOT NULL DEFAULT false,
    kateg_kod  integer,
    sorrend    integer NOT NULL DEFAULT 100
);
CREATE INDEX ix_crm_extprops_props_kateg ON crm_extprops_props (kateg_kod, sorrend);

CREATE TABLE crm_extprops_kodnev (
    kod       serial PRIMARY KEY,
    prop_kod  integer NOT NULL,
    nev       varchar(250),
    sorrend   integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_crm_extprops_kodnev_prop ON crm_extprops_kodnev (prop_kod, sorrend);

CREATE TABLE crm_extprops_adat (
    kod           serial PRIMARY KEY,
    prop_kod      integer NOT NULL,
    kapcsolt_kod  integer NOT NULL,
    ertek_str     text,
    ertek_memo    text,
    ertek_lookup  integer
);
CREATE INDEX ix_crm_extprops_adat_kapcsolt ON crm_extprops_adat (kapcsolt_kod, prop_kod);
CREATE INDEX ix_crm_extprops_adat_prop_lookup ON crm_extprops_adat (prop_kod, ertek_lookup);

-- The account managers of a partner: a user and a role (a dictionary entry
-- of kind "szerepkor").
CREATE TABLE partneruser (
    kod        serial PRIMARY KEY,
    partner    integer NOT NULL,
    userkod    integer,
    szerepkor  integer
);
CREATE INDEX ix_partneruser_partner ON partneruser (partner);
