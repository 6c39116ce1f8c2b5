-- Stock items, packages, locations and material issue.
SET client_min_messages = warning;

-- Stock items: the three-level tree of article groups; elo is the group's
-- article-number prefix, focsoport the parent group (-1 at the root).
CREATE SEQUENCE kateg_kod_seq;
CREATE TABLE kateg (
    kod        integer PRIMARY KEY DEFAULT nextval('kateg_kod_seq'),
    nev        varchar(25),
    szint      smallint,
    sorszam    smallint,
    alcsoport  smallint,
    focsoport  smallint,
    elo        varchar(6)
);
ALTER SEQUENCE kateg_kod_seq OWNED BY kateg.kod;

-- Stock items: the article register.
CREATE SEQUENCE cikk_kod_seq;
CREATE TABLE cikk (
    kod            integer PRIMARY KEY DEFAULT nextval('cikk_kod_seq'),
    cikkszam       varchar(50),
    nev            varchar(200),
    sorszam_hossz  integer,
    vtsz           varchar(20),
    me             varchar(10),
    x              double precision,
    y              double precision,
    suly           double precision,
    szalirany      varchar(10),
    -- stock on hand and the article's active flag
    raktar         numeric(15,2) NOT NULL DEFAULT 0,
    aktiv          boolean NOT NULL DEFAULT true,
    regicikkszam   varchar(50),
    tipus          integer,
    cikk_z         double precision,
    csoportkod     varchar(20),
    afakod         varchar(10),
    -- valuation: the accumulated average unit price, the last purchase
    -- price and date, the value type (10 settlement, 30 average price)
    -- with the settlement price and its date
    halmozott          double precision,
    ubear              double precision,
    ubed               date,
    dodez_ertek_tipus  integer,
    elszamar           double precision,
    elszamard          date,
    -- the article's lines go into the posting files
    feladando      boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE cikk_kod_seq OWNED BY cikk.kod;

-- Stock items: product-fee (termékdíj) codes.
CREATE SEQUENCE termekdij_kod_seq;
CREATE TABLE termekdij (
    kod  integer PRIMARY KEY DEFAULT nextval('termekdij_kod_seq'),
    nev  varchar(200),
    ar   numeric(15,2),
    -- the category needs a product-fee declaration of the job bag
    nyilatkozatkell  boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE termekdij_kod_seq OWNED BY termekdij.kod;

-- Posted records of the posting export: tipus "biz" for a stock voucher,
-- azo its head code.
CREATE SEQUENCE hurol_feladasok_kod_seq;
CREATE TABLE hurol_feladasok (
    kod       integer PRIMARY KEY DEFAULT nextval('hurol_feladasok_kod_seq'),
    tipus     varchar(10) NOT NULL,
    azo       varchar(50) NOT NULL,
    feladva   timestamp,
    user_kod  integer,
    UNIQUE (tipus, azo)
);
ALTER SEQUENCE hurol_feladasok_kod_seq OWNED BY hurol_feladasok.kod;

-- Opening unit values and quantities of the average-price articles.
CREATE TABLE dodez_kezdo_halm_arak (
    cikk_kod   integer PRIMARY KEY,
    ertek      double precision NOT NULL DEFAULT 0,
    mennyiseg  double precision NOT NULL DEFAULT 0,
    rendben    boolean
);

-- Dodez posting rules per movement and article group (the first two
-- digits of the article number); dodez_mod 2 and 3 count in stock.
CREATE SEQUENCE cikkcsoport_mozgas_konyveles_kod_seq;
CREATE TABLE cikkcsoport_mozgas_konyveles (
    kod          integer PRIMARY KEY DEFAULT nextval('cikkcsoport_mozgas_konyveles_kod_seq'),
    mozgas_kod   integer NOT NULL,
    cikkcsoport  integer NOT NULL,
    dodez_mod    integer NOT NULL DEFAULT 0,
    eztartozik   varchar(20)
);
ALTER SEQUENCE cikkcsoport_mozgas_konyveles_kod_seq OWNED BY cikkcsoport_mozgas_konyveles.kod;
