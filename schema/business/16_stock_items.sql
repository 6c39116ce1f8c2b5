-- Stock items, packages, locations and material issue.
SET client_min_messages = warning;

-- Stock items: the three-level tree of article groups; elo is the group's
-- article-number prefix, focsoport the parent group (0 or -1 at the root),
-- ktg_tipus the data kind (0 raw materials, 1 finished goods).
CREATE SEQUENCE kateg_kod_seq;
CREATE TABLE kateg (
    kod        integer PRIMARY KEY DEFAULT nextval('kateg_kod_seq'),
    nev        varchar(100),
    szint      smallint,
    sorszam    smallint,
    alcsoport  smallint,
    focsoport  smallint,
    elo        varchar(10),
    ktg_tipus  smallint NOT NULL DEFAULT 0
);
ALTER SEQUENCE kateg_kod_seq OWNED BY kateg.kod;

-- Stock items: the article register. raktar is the stock on hand (kept by
-- the stock engine), cikk_csomag_tipus the package handling (50 one
-- anonymous quantity, 100 identified batches), halmozott the accumulated
-- average price, ubear/ubed the last purchase price and its date.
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
    raktar         double precision NOT NULL DEFAULT 0,
    aktiv          boolean NOT NULL DEFAULT true,
    minimum        double precision NOT NULL DEFAULT 0,
    ubear          double precision,
    ubed           date,
    halmozott      double precision,
    elszamar       double precision,
    elszamard      date,
    -- internal article and the number of the main article it belongs to
    belso          boolean NOT NULL DEFAULT false,
    belsocikkszam  varchar(50),
    cikk_csomag_tipus  integer NOT NULL DEFAULT 50,
    csomag_megnevezes  varchar(50) DEFAULT 'csomag',
    csomag_0_v_negativ_ar_lehet  boolean NOT NULL DEFAULT false,
    cimke_tipus_kod    integer NOT NULL DEFAULT 0,
    cimkere_mennyiseg  boolean NOT NULL DEFAULT true,
    csk_kod        varchar(30),
    me2            varchar(10),
    valto          double precision NOT NULL DEFAULT 0,
    cegkod         integer NOT NULL DEFAULT 0,
    sorszamozott   boolean NOT NULL DEFAULT false,
    sorszam_jel    varchar(10) NOT NULL DEFAULT '',
    regicikkszam   varchar(50),
    regitervixos   varchar(50),
    tipus          integer,
    cikk_tipus     integer NOT NULL DEFAULT 0,
    cikk_z         double precision,
    volumen        double precision,
    csomag         double precision,
    cikk_kvsap_sap_me  varchar(10),
    hely           varchar(100),
    tiltott        boolean NOT NULL DEFAULT false,
    rendelheto     boolean NOT NULL DEFAULT true,
    fsc            boolean NOT NULL DEFAULT false,
    cik_pefc       boolean NOT NULL DEFAULT false,
    eselek         boolean NOT NULL DEFAULT false,
    cikk_veszelyes boolean NOT NULL DEFAULT false,
    idegencikk     boolean NOT NULL DEFAULT false,
    vedett         boolean NOT NULL DEFAULT false,
    vedettmemo     text,
    dodez_ertek_tipus  integer,
    kontir         varchar(30),
    ktghely        varchar(30),
    cikk_mktghely_kod  integer,
    csoportkod     varchar(20),
    feladando      boolean NOT NULL DEFAULT false,
    afakod         varchar(10),
    megjegyzes     text,
    memo           text,
    cikkrendelesre double precision,
    kapcsoltsajat  integer NOT NULL DEFAULT -1,
    kapcsoltidegen integer NOT NULL DEFAULT -1,
    -- re-ordering: 0 off; 2 order line with head, letter and e-mail; other
    -- values below 3 the order line only
    cikk_autorendeles  integer NOT NULL DEFAULT 0,
    cikk_alapert_beszallito_kod  integer,
    cikk_ujrarendeles  double precision,
    cikk_optimalis_rendelesi_mennyiseg  double precision,
    cikk_vendor_jog    integer,
    cikk_automrp       boolean NOT NULL DEFAULT false,
    cikk_szallitasi_ido_napban  integer,
    cikk_kiszolgalasi_szint     double precision,
    cikk_bizt_keszlet           double precision,
    cikk_keszlet_politika       integer,
    cikk_abc_xyz_matrix         varchar(10),
    cikk_papergroup             integer,
    rogzitette     varchar(50),
    rogzitve       timestamp DEFAULT current_timestamp,
    cik_fajldb     integer NOT NULL DEFAULT 0,
    -- the article's number in the Axapta item master it was imported from
    axapta_cikkszam  varchar(50)
)
-- Half of each page free: an accumulation over many articles rewrites the
-- unindexed halmozott of each, and a new row version that fits its page is
-- a HOT update, with no new entries in the name's trigram index.
WITH (fillfactor = 50);
ALTER SEQUENCE cikk_kod_seq OWNED BY cikk.kod;
-- Article numbers are unique: two workstations numbering in one category
-- at once cannot both save the same number.
CREATE UNIQUE INDEX ix_cikk_cikkszam ON cikk (cikkszam);
CREATE INDEX ix_cikk_axapta_cikkszam ON cikk (axapta_cikkszam);

-- The register: an article's name is searched anywhere in its lower-cased
-- text; the notes of an article counted for its list.
CREATE EXTENSION IF NOT EXISTS pg_trgm;
CREATE INDEX ix_cikk_nev_trgm ON cikk USING gin (lower(nev) gin_trgm_ops);
CREATE VIEW v_feljegyzesek AS
    SELECT tipus AS v_fjegy_tipus, kod AS v_fjegy_kod, count(*)::integer AS v_fjegy_db
    FROM feljegyzesek WHERE x_aktiv GROUP BY tipus, kod;

-- Stock items: product-fee (termékdíj) codes.
CREATE SEQUENCE termekdij_kod_seq;
CREATE TABLE termekdij (
    kod  integer PRIMARY KEY DEFAULT nextval('termekdij_kod_seq'),
    nev  varchar(200),
    ar   numeric(15,2),
    -- the tariff number and the statutory invoice text of the fee lines
    -- ("<CSERE>" the product's name, "<FT>" the fee amount)
    vtsz varchar(20),
    szamlaszoveg text,
    -- the category needs a product-fee declaration of the job bag
    nyilatkozatkell  boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE termekdij_kod_seq OWNED BY termekdij.kod;

-- Consignment articles: the supplier's purchase article and the print
-- shop's own article it is taken over into.
CREATE TABLE konszigcikkek (
    beszcikk    integer NOT NULL,
    nyomdacikk  integer NOT NULL
);
CREATE INDEX ix_konszigcikkek_beszcikk ON konszigcikkek (beszcikk);
CREATE INDEX ix_konszigcikkek_nyomdacikk ON konszigcikkek (nyomdacikk);

-- Opening settlement prices of articles.
CREATE TABLE dodez_elszamar_kezdo (
    cikk_kod   integer NOT NULL,
    nyito_ear  double precision
);
CREATE INDEX ix_dodez_elszamar_kezdo_cikk ON dodez_elszamar_kezdo (cikk_kod);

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

-- Customer-variant stock: warehouses (kulsos: external; null counts as
-- internal), the location codes of packages, and the packages themselves
-- with their 64-bit serial range, location, the package they were split
-- from and the supplier's barcode (kulso_azo). modositva is the change
-- stamp the voucher editors compare.
CREATE SEQUENCE raktar_kod_seq;
CREATE TABLE raktar (
    kod     integer PRIMARY KEY DEFAULT nextval('raktar_kod_seq'),
    nev     varchar(100) NOT NULL,
    kulsos  boolean DEFAULT false
);
ALTER SEQUENCE raktar_kod_seq OWNED BY raktar.kod;

CREATE SEQUENCE egyseg_lokacio_kod_seq;
CREATE TABLE egyseg_lokacio (
    kod         integer PRIMARY KEY DEFAULT nextval('egyseg_lokacio_kod_seq'),
    nev         varchar(250) NOT NULL,
    raktar_kod  integer
);
ALTER SEQUENCE egyseg_lokacio_kod_seq OWNED BY egyseg_lokacio.kod;
CREATE INDEX ix_egyseg_lokacio_raktar ON egyseg_lokacio (raktar_kod);

CREATE SEQUENCE cikk_egyseg_kod_seq;
CREATE TABLE cikk_egyseg (
    kod                integer PRIMARY KEY DEFAULT nextval('cikk_egyseg_kod_seq'),
    cikk_kod           integer NOT NULL,
    lokacio_kod        integer,
    mennyiseg          double precision NOT NULL DEFAULT 0,
    eredeti_mennyiseg  double precision NOT NULL DEFAULT 0,
    megjegyzes         text,
    sorsz_tol          bigint,
    sorsz_ig           bigint,
    partner_kod        integer,
    szallitoszam       varchar(50),
    szulo_kod          integer,
    kulso_azo          varchar(50),
    letrehozva         timestamp DEFAULT clock_timestamp(),
    modositva          timestamp DEFAULT clock_timestamp()
);
ALTER SEQUENCE cikk_egyseg_kod_seq OWNED BY cikk_egyseg.kod;
CREATE INDEX ix_cikk_egyseg_cikk ON cikk_egyseg (cikk_kod);
CREATE INDEX ix_cikk_egyseg_lokacio ON cikk_egyseg (lokacio_kod);
CREATE INDEX ix_cikk_egyseg_szulo ON cikk_egyseg (szulo_kod);
CREATE INDEX ix_cikk_egyseg_kulso_azo ON cikk_egyseg (kulso_azo);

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

-- Stock items register: the stock account of each main group and stock
-- movement for average-price valuation (csoport is the main group's
-- sorszam); made with the main group and removed with it.
CREATE TABLE keszletszamla (
    csoport   integer NOT NULL,
    mozgas    integer NOT NULL,
    tartozik  varchar(30)
);
CREATE INDEX ix_keszletszamla_csoport ON keszletszamla (csoport);

-- Stock items register: the articles a user put on their own list.
CREATE TABLE sajatcikk (
    userkod  integer NOT NULL,
    cikk     integer NOT NULL,
    PRIMARY KEY (userkod, cikk)
);

-- Stock items register: barcodes of an article (each barcode once).
CREATE SEQUENCE cikk_vonalkodok_cikvk_kod_seq;
CREATE TABLE cikk_vonalkodok (
    cikvk_kod       integer PRIMARY KEY DEFAULT nextval('cikk_vonalkodok_cikvk_kod_seq'),
    cikvk_cikkkod   integer NOT NULL,
    cikvk_vonalkod  varchar(50) NOT NULL UNIQUE
);
ALTER SEQUENCE cikk_vonalkodok_cikvk_kod_seq OWNED BY cikk_vonalkodok.cikvk_kod;
CREATE INDEX ix_cikk_vonalkodok_cikk ON cikk_vonalkodok (cikvk_cikkkod);

-- Stock items register: customer article numbers and selling prices, one
-- row per article and customer.
CREATE TABLE vridegencikk (
    vric_cikk                integer NOT NULL,
    vric_partner             integer NOT NULL,
    vric_cikkszam            varchar(50),
    vric_megnevezes          varchar(250),
    vric_egysegar            double precision,
    vric_dev                 varchar(3),
    vric_aktiv               boolean NOT NULL DEFAULT true,
    vric_ervenyesseg_datuma  date,
    frissitve                timestamp,
    vric_minimum_rend_menny  double precision,
    PRIMARY KEY (vric_cikk, vric_partner)
);

-- Value accumulation: per article a 64-bit fingerprint of everything its last
-- accumulation read and wrote (its lines from the starting day with their
-- voucher and movement keys, their running figures, the article's average,
-- the start and the order), so that a rerun passes an unchanged article by.
CREATE TABLE cikk_halmozas_lenyomat (
    cikk  integer PRIMARY KEY,
    h     bigint NOT NULL
);

-- Look-ups of the material charge list: its state and period filters, the
-- job part of a charge, and the sub-group of an article by its prefix.
CREATE INDEX ix_terhel_allapot ON terhel (allapot);
CREATE INDEX ix_terhel_datum ON terhel (datum);
CREATE INDEX ix_terhel_tag ON terhel (tag);
CREATE INDEX ix_kateg_elo ON kateg (elo);
