-- Dispatch, delivery notes, pallets and labels.
SET client_min_messages = warning;

-- Dispatch: label layouts of pallets.
CREATE SEQUENCE etikettraklapfo_kod_seq;
CREATE TABLE etikettraklapfo (
    kod     integer PRIMARY KEY DEFAULT nextval('etikettraklapfo_kod_seq'),
    nev     varchar(100),
    x_aktiv boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE etikettraklapfo_kod_seq OWNED BY etikettraklapfo.kod;

-- Dispatch: the dispatch instructions of the job bags.
CREATE SEQUENCE szallit_kod_seq;
CREATE TABLE szallit (
    kod          integer PRIMARY KEY DEFAULT nextval('szallit_kod_seq'),
    taskaszam    integer,
    adattipus    integer NOT NULL DEFAULT 0,
    tipus        integer,
    datum        timestamp,
    ceg          varchar(200),
    -- contact and phone at the delivery address (the job-bag sheet prints them)
    kontakt      varchar(100),
    tel          varchar(50),
    autokod      integer,
    raklapfo     integer,
    rendkod      integer,
    pld          numeric(15,2),
    cimke        integer NOT NULL DEFAULT 0,
    ok           boolean NOT NULL DEFAULT false,
    sajat        boolean NOT NULL DEFAULT false,
    szerkesztes  boolean NOT NULL DEFAULT false,
    szallithato  boolean NOT NULL DEFAULT false,
    x_ins_user   integer,
    x_ins_date   timestamp DEFAULT current_timestamp,
    x_mod_user   integer,
    x_mod_date   timestamp,
    x_aktiv      boolean NOT NULL DEFAULT true,
    okdb         numeric(15,2),
    belso        text,
    isz          varchar(10),
    varos        varchar(100),
    utca         varchar(200),
    -- the job-bag article of the line (-1 none) and its pallet make-up
    taskacikk    integer NOT NULL DEFAULT -1,
    raklapsor    numeric(15,2) NOT NULL DEFAULT 0,
    alap         numeric(15,2) NOT NULL DEFAULT 0,
    -- the line's place in the job bag's list, "001" onwards
    sor          varchar(10),
    -- quantity unit and the description for the recipient
    me           varchar(10),
    memo         text,
    -- direction ('KI' outgoing), time, note and packing of the line
    ki           varchar(10) DEFAULT 'KI',
    ido          varchar(20),
    felpakolas   varchar(100),
    megjegyzes   text,
    koteg        varchar(50),
    forgatas     varchar(50),
    -- value (HUF) and weight (kg) of the allocated goods of a finished-goods
    -- order (adattipus 10)
    ekaer_ertek  double precision,
    ekaer_suly   double precision
);
ALTER SEQUENCE szallit_kod_seq OWNED BY szallit.kod;
CREATE INDEX ix_szallit_taskaszam ON szallit (taskaszam);
-- One shipping row per finished-goods order (its key in taskaszam).
CREATE UNIQUE INDEX ux_szallit_karurendel ON szallit (taskaszam) WHERE adattipus = 10;
CREATE TRIGGER tr_szallit_taska_zar BEFORE INSERT OR UPDATE OF taskaszam ON szallit
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taskaszam', 'szam');

-- Dispatch: the GS1 package labels generated for a job bag.
CREATE SEQUENCE selund_cimke_kod_seq;
CREATE TABLE selund_cimke (
    kod          integer PRIMARY KEY DEFAULT nextval('selund_cimke_kod_seq'),
    taska        integer NOT NULL,
    sscc         varchar(20),
    x_ins_date   timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE selund_cimke_kod_seq OWNED BY selund_cimke.kod;
CREATE INDEX ix_selund_cimke_taska ON selund_cimke (taska);

-- Dispatch: pallets.
CREATE SEQUENCE palettak_kod_seq;
CREATE TABLE palettak (
    kod            integer PRIMARY KEY DEFAULT nextval('palettak_kod_seq'),
    diszpokod      integer,
    taska          integer,
    raklaptipus    integer,
    mrrakhelynev   varchar(50),
    alap           numeric(15,2) NOT NULL DEFAULT 0,
    sor            numeric(15,2) NOT NULL DEFAULT 0,
    csomag         numeric(15,2) NOT NULL DEFAULT 0,
    koteg          numeric(15,2) NOT NULL DEFAULT 0,
    darab          numeric(15,2) NOT NULL DEFAULT 0,
    suly           numeric(15,3),
    statusz        integer NOT NULL DEFAULT 0,
    tobblet        boolean NOT NULL DEFAULT false,
    aktiv          boolean NOT NULL DEFAULT true,
    megjegyzes     text
);
ALTER SEQUENCE palettak_kod_seq OWNED BY palettak.kod;
CREATE INDEX ix_palettak_diszpokod ON palettak (diszpokod);

-- Dispatch: delivery notes and their lines.
CREATE SEQUENCE szallito_szam_seq;
CREATE TABLE szallito (
    szam          integer PRIMARY KEY DEFAULT nextval('szallito_szam_seq'),
    szallitoszam  varchar(25),
    tipus         integer NOT NULL DEFAULT 0,
    kelt          timestamp,
    partner       integer,
    ceg           varchar(200),
    isz           varchar(10),
    varos         varchar(100),
    utca          varchar(200),
    bmargo        text,
    torolt        boolean NOT NULL DEFAULT false,
    x_ins_user    integer,
    x_ins_date    timestamp DEFAULT current_timestamp,
    x_mod_user    integer,
    x_mod_date    timestamp
);
ALTER SEQUENCE szallito_szam_seq OWNED BY szallito.szam;

CREATE SEQUENCE szallital_kod_seq;
CREATE TABLE szallital (
    kod       integer PRIMARY KEY DEFAULT nextval('szallital_kod_seq'),
    szam      integer,
    taska     varchar(30),
    nev       text,
    db        numeric(15,2) NOT NULL DEFAULT 0,
    visszadb  numeric(15,2) NOT NULL DEFAULT 0,
    fuvar     numeric(15,2)
);

ALTER SEQUENCE szallital_kod_seq OWNED BY szallital.kod;
CREATE INDEX ix_szallital_taska ON szallital (taska);

-- Dispatch: international consignment notes (CMR) of delivery notes, and their vehicles.
CREATE SEQUENCE cmr_fej_kod_seq;
CREATE TABLE cmr_fej (
    kod           integer PRIMARY KEY DEFAULT nextval('cmr_fej_kod_seq'),
    szallitokod   integer,
    kelt          timestamp DEFAULT current_timestamp,
    atvevo_nev    varchar(200),
    atvevo_orszag varchar(100),
    atvevo_irsz   varchar(20),
    atvevo_varos  varchar(100),
    atvevo_cim    varchar(200)
);
ALTER SEQUENCE cmr_fej_kod_seq OWNED BY cmr_fej.kod;
CREATE TABLE cmr_jarmu (
    cmrj_kod       serial PRIMARY KEY,
    kod            integer NOT NULL,
    jarmu_rendszam varchar(20)
);
CREATE INDEX ix_cmr_jarmu_kod ON cmr_jarmu (kod);

-- Dispatch: boxes and pallets of the packing master data.
CREATE SEQUENCE dobozok_kod_seq;
CREATE TABLE dobozok (
    kod         integer PRIMARY KEY DEFAULT nextval('dobozok_kod_seq'),
    megnevezes  varchar(100),
    aktiv       boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE dobozok_kod_seq OWNED BY dobozok.kod;
CREATE SEQUENCE raklapok_kod_seq;
CREATE TABLE raklapok (
    kod          integer PRIMARY KEY DEFAULT nextval('raklapok_kod_seq'),
    megnevezes   varchar(100),
    cikk         integer,
    csak_kalkhoz boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE raklapok_kod_seq OWNED BY raklapok.kod;

-- Inner sizes of a box (mm), read by the box texts of the costing.
ALTER TABLE dobozok ADD COLUMN IF NOT EXISTS hosszusag integer NOT NULL DEFAULT 0;
ALTER TABLE dobozok ADD COLUMN IF NOT EXISTS szelesseg integer NOT NULL DEFAULT 0;
ALTER TABLE dobozok ADD COLUMN IF NOT EXISTS magassag integer NOT NULL DEFAULT 0;

-- Dispatch: the stock expectations of a high-bay article per warehouse.
CREATE SEQUENCE mrcikkraktar_kod_seq;
CREATE TABLE mrcikkraktar (
    kod      integer PRIMARY KEY DEFAULT nextval('mrcikkraktar_kod_seq'),
    mrcikk   integer NOT NULL,
    mrraktar integer,
    dbmin    double precision NOT NULL DEFAULT 0,
    dbmax    double precision NOT NULL DEFAULT 0,
    CONSTRAINT uq_mrcikkraktar UNIQUE (mrcikk, mrraktar)
);
ALTER SEQUENCE mrcikkraktar_kod_seq OWNED BY mrcikkraktar.kod;
