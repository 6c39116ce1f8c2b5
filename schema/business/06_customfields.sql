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

-- User-defined forms: form types with their stored layout, the rights of
-- users and groups on them, their fields and code lists, the filled forms
-- of an entity and one value row per form and field.
CREATE TABLE mbur_urlaptipus (
    kod                  serial PRIMARY KEY,
    nev                  varchar(200),
    entitas_tipus_kod    integer,
    sorrend              integer NOT NULL DEFAULT 0,
    mindenki_olvashatja  boolean NOT NULL DEFAULT false,
    mindenki_irhatja     boolean NOT NULL DEFAULT false,
    aktiv                boolean NOT NULL DEFAULT true,
    urlap_terulet_kod    integer,
    uj_masol             boolean NOT NULL DEFAULT false,
    uj_utolso            boolean NOT NULL DEFAULT false,
    masolasinaktiv       boolean NOT NULL DEFAULT false,
    urlap_tipus_kod      integer,
    urlap_folyamat_kod   integer,
    urlap_termek_kod     integer,
    urlap_kinezet        bytea,
    x_mod_date           timestamp
);

CREATE TABLE mbur_urlaptipus_jogok (
    kod                 serial PRIMARY KEY,
    urlaptipus_kod      integer NOT NULL REFERENCES mbur_urlaptipus (kod),
    jog_tipus           integer NOT NULL,
    ez_csoport          boolean NOT NULL DEFAULT false,
    felh_v_csoport_kod  integer NOT NULL
);
CREATE INDEX ix_mbur_urlaptipus_jogok_tipus ON mbur_urlaptipus_jogok (urlaptipus_kod, jog_tipus);

CREATE TABLE mbur_mezo (
    kod                  serial PRIMARY KEY,
    urlaptipus_kod       integer NOT NULL REFERENCES mbur_urlaptipus (kod),
    nev                  varchar(200),
    leiras               text,
    mezo_tipus           varchar(30),
    kotelezo             boolean NOT NULL DEFAULT false,
    sorrend              integer NOT NULL DEFAULT 100,
    aktiv                boolean NOT NULL DEFAULT true,
    cim                  boolean NOT NULL DEFAULT false,
    mezonev              varchar(20),
    valaszthato_ertekek  text,
    fix_url              text,
    logo                 bytea,
    logo_ext             varchar(5),
    x_mod_date           timestamp
);
CREATE INDEX ix_mbur_mezo_tipus ON mbur_mezo (urlaptipus_kod, sorrend);

-- Adds a varchar(20) column to mbur_mezo when it is missing (databases made
-- before the column existed). The name must be a plain identifier.
CREATE FUNCTION mbur_mezo_oszlop_felvetele(p_oszlop text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF p_oszlop IS NULL OR p_oszlop !~ '^[a-z_][a-z0-9_]{0,62}$' THEN
        RAISE EXCEPTION 'invalid column name: %', p_oszlop;
    END IF;
    EXECUTE format('ALTER TABLE mbur_mezo ADD COLUMN IF NOT EXISTS %I varchar(20)', p_oszlop);
END
$$;

CREATE TABLE mbur_kodnev (
    kod       serial PRIMARY KEY,
    mezo_kod  integer NOT NULL REFERENCES mbur_mezo (kod),
    nev       varchar(250),
    sorrend   integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_mbur_kodnev_mezo ON mbur_kodnev (mezo_kod, sorrend);

CREATE TABLE mbur_urlapok (
    kod                        serial PRIMARY KEY,
    urlaptipus_kod             integer NOT NULL REFERENCES mbur_urlaptipus (kod),
    entitas_kod                integer NOT NULL,
    letrehozo_felhasznalo      varchar(100),
    letrehozo_felhasznalo_kod  integer,
    letrehozva                 timestamp,
    x_aktiv                    boolean NOT NULL DEFAULT true,
    modosito_felhasznalo       varchar(100),
    modosito_felhasznalo_kod   integer
);
CREATE INDEX ix_mbur_urlapok_entitas ON mbur_urlapok (urlaptipus_kod, entitas_kod);
-- the forms filled for one record (the job-bag menu reads them by record)
CREATE INDEX ix_mbur_urlapok_entitas_kod ON mbur_urlapok (entitas_kod);

CREATE TABLE mbur_adat (
    kod           serial PRIMARY KEY,
    urlap_kod     integer NOT NULL REFERENCES mbur_urlapok (kod),
    mezo_kod      integer NOT NULL REFERENCES mbur_mezo (kod),
    ertek_str     text,
    ertek_bool    boolean,
    ertek_memo    text,
    ertek_lookup  integer,
    ertek_date    date,
    ertek_time    time,
    ertek_int     integer
);
CREATE INDEX ix_mbur_adat_urlap ON mbur_adat (urlap_kod, mezo_kod);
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
