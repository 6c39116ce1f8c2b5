-- Dispatch, delivery notes, pallets and labels.
SET client_min_messages = warning;

-- Dispatch: label layouts of pallets.
CREATE SEQUENCE etikettraklapfo_kod_seq;
CREATE TABLE etikettraklapfo (
    kod     integer PRIMARY KEY DEFAULT nextval('etikettraklapfo_kod_seq'),
    nev     varchar(100),
    -- the template offered first
    alap    boolean NOT NULL DEFAULT false,
    x_aktiv boolean NOT NULL DEFAULT true,
    csoport    integer,
    papirnev   varchar(100),
    papirx     integer,
    papiry     integer,
    orient     integer NOT NULL DEFAULT 0,
    margofent  integer NOT NULL DEFAULT 0,
    margolent  integer NOT NULL DEFAULT 0,
    margobal   integer NOT NULL DEFAULT 0,
    margojobb  integer NOT NULL DEFAULT 0,
    palyaszam  integer NOT NULL DEFAULT 1,
    palyaszel  integer NOT NULL DEFAULT 0,
    kep        boolean NOT NULL DEFAULT false,
    kepx       integer NOT NULL DEFAULT 0,
    fontname   varchar(50),
    fontsize   integer,
    fontstyle  varchar(3),
    datumformatum varchar(30),
    -- the description the template picker shows
    memo    text
);
ALTER SEQUENCE etikettraklapfo_kod_seq OWNED BY etikettraklapfo.kod;

-- Dispatch: the rows of a job-bag label template (etikettfo), up to three
-- cells each; a cell shows one label data field (etikettadatok).
CREATE TABLE etikettal (
    kod        integer NOT NULL REFERENCES etikettfo (kod) ON DELETE CASCADE,
    sor        integer NOT NULL,
    magassag   real NOT NULL DEFAULT 0,
    cellaszam  integer NOT NULL DEFAULT 1,
    keret      boolean NOT NULL DEFAULT false,
    cimke1          varchar(100),
    adattipus1      integer,
    fontname1       varchar(50),
    fontsize1       integer,
    fontstyle1      varchar(3),
    bctipus1        integer NOT NULL DEFAULT 2,
    bccharwidthmm1  real NOT NULL DEFAULT 0,
    szelperc1       integer,
    etal_negativ1   boolean NOT NULL DEFAULT false,
    etal_fixszoveg1 text,
    cimke2          varchar(100),
    adattipus2      integer,
    fontname2       varchar(50),
    fontsize2       integer,
    fontstyle2      varchar(3),
    bctipus2        integer NOT NULL DEFAULT 2,
    bccharwidthmm2  real NOT NULL DEFAULT 0,
    szelperc2       integer,
    etal_negativ2   boolean NOT NULL DEFAULT false,
    etal_fixszoveg2 text,
    cimke3          varchar(100),
    adattipus3      integer,
    fontname3       varchar(50),
    fontsize3       integer,
    fontstyle3      varchar(3),
    bctipus3        integer NOT NULL DEFAULT 2,
    bccharwidthmm3  real NOT NULL DEFAULT 0,
    szelperc3       integer,
    etal_negativ3   boolean NOT NULL DEFAULT false,
    etal_fixszoveg3 text,
    PRIMARY KEY (kod, sor)
);

-- Dispatch: the rows of a pallet-label template, with one fixed text a row.
CREATE TABLE etikettraklapal (
    kod        integer NOT NULL REFERENCES etikettraklapfo (kod) ON DELETE CASCADE,
    sor        integer NOT NULL,
    magassag   real NOT NULL DEFAULT 0,
    cellaszam  integer NOT NULL DEFAULT 1,
    keret      boolean NOT NULL DEFAULT false,
    cimke1          varchar(100),
    adattipus1      integer,
    fontname1       varchar(50),
    fontsize1       integer,
    fontstyle1      varchar(3),
    bctipus1        integer NOT NULL DEFAULT 2,
    bccharwidthmm1  real NOT NULL DEFAULT 0,
    szelperc1       integer,
    etal_negativ1   boolean NOT NULL DEFAULT false,
    cimke2          varchar(100),
    adattipus2      integer,
    fontname2       varchar(50),
    fontsize2       integer,
    fontstyle2      varchar(3),
    bctipus2        integer NOT NULL DEFAULT 2,
    bccharwidthmm2  real NOT NULL DEFAULT 0,
    szelperc2       integer,
    etal_negativ2   boolean NOT NULL DEFAULT false,
    cimke3          varchar(100),
    adattipus3      integer,
    fontname3       varchar(50),
    fontsize3       integer,
    fontstyle3      varchar(3),
    bctipus3        integer NOT NULL DEFAULT 2,
    bccharwidthmm3  real NOT NULL DEFAULT 0,
    szelperc3       integer,
    etal_negativ3   boolean NOT NULL DEFAULT false,
    fixszoveg  text,
    PRIMARY KEY (kod, sor)
);

-- Dispatch: the labels of a dispatch instruction, one row per label number.
-- A range is reserved (allapot 0) and committed before it prints, then
-- marked printed (1) or failed (2); a number is never given twice.
CREATE SEQUENCE gyujtok_gyuj_kod_seq;
CREATE TABLE gyujtok (
    gyuj_kod        integer PRIMARY KEY DEFAULT nextval('gyujtok_gyuj_kod_seq'),
    gyuj_taska      integer NOT NULL,
    gyuj_diszpo     integer NOT NULL,
    gyuj_sorszam    integer NOT NULL,
    gyuj_mennyiseg  integer NOT NULL,
    gyuj_allapot    integer NOT NULL DEFAULT 0,
    gyuj_x_ins_date timestamp NOT NULL DEFAULT current_timestamp,
    gyuj_rogzitette varchar(100),
    CONSTRAINT ux_gyujtok_sorszam UNIQUE (gyuj_diszpo, gyuj_sorszam)
);
ALTER SEQUENCE gyujtok_gyuj_kod_seq OWNED BY gyujtok.gyuj_kod;
CREATE TRIGGER tr_gyujtok_taska_zar BEFORE INSERT OR UPDATE OF gyuj_taska ON gyujtok
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('gyuj_taska', 'szam');

-- Customer box labels of a job bag, one row per printed label: "N" a box
-- label, "OP" overproduction, "RP" a reprint (serial and box of the label it
-- repeats), "T" a test label (serial and box 0). Serials and box numbers are
-- drawn under the job bag's row lock; the keys below are the backstop.
CREATE SEQUENCE taskacimke_kod_seq;
CREATE TABLE taskacimke (
    kod           integer PRIMARY KEY DEFAULT nextval('taskacimke_kod_seq'),
    taska         integer NOT NULL,
    tipus         varchar(2) NOT NULL,
    szam          integer NOT NULL DEFAULT 0,
    taskasorszam  integer NOT NULL DEFAULT 0,
    ok            varchar(100),
    ido           timestamp NOT NULL DEFAULT current_timestamp,
    rogzitette    varchar(75),
    db            integer
);
ALTER SEQUENCE taskacimke_kod_seq OWNED BY taskacimke.kod;
CREATE INDEX ix_taskacimke_taska ON taskacimke (taska);
CREATE UNIQUE INDEX ux_taskacimke_szam ON taskacimke (taska, szam) WHERE tipus IN ('N', 'OP');
CREATE UNIQUE INDEX ux_taskacimke_doboz ON taskacimke (taska, taskasorszam) WHERE tipus IN ('N', 'OP');
CREATE TRIGGER tr_taskacimke_taska_zar BEFORE INSERT OR UPDATE OF taska ON taskacimke
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taska', 'szam');

-- The customer box labels' fixed texts, one value set per label type (end
-- customer, vendor number, addresses, production place, prefix): the
-- installation fills them in; the rows shipped are placeholders.
CREATE TABLE vevoicimke_szoveg (
    tipus  integer NOT NULL,
    nev    varchar(40) NOT NULL,
    ertek  text NOT NULL DEFAULT '',
    PRIMARY KEY (tipus, nev)
);
INSERT INTO vevoicimke_szoveg (tipus, nev, ertek)
SELECT t, 'VEVO', 'END CUSTOMER ' || t FROM unnest(ARRAY[1, 2, 3, 4, 6, 9, 12, 15, 16, 17, 18, 22]) t
UNION ALL
SELECT t, 'SZALLITO', 'VENDOR-' || t FROM unnest(ARRAY[1, 2, 3, 4, 6, 9, 12, 15, 16, 17, 18, 28]) t
UNION ALL
SELECT t, n || i, n || ' ' || i FROM unnest(ARRAY[3, 4, 20]) t, unnest(ARRAY['VEVOCIM', 'GYARTASCIM']) n,
    generate_series(1, 3) i WHERE NOT (t = 20 AND n = 'GYARTASCIM')
UNION ALL
SELECT 7, 'GYARTASIHELY', 'PRODUCTION PLACE'
UNION ALL
SELECT 20, 'ELOTAG', '000000';

-- The job bag's box-label data the customer layouts print beside the
-- customer's item, order and batch columns.
ALTER TABLE taska ADD COLUMN IF NOT EXISTS revisionvalue varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS upcnumber varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS productweight double precision;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS foldedsize varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS qtyperbundle integer;

-- Dispatch: the dispatch instructions of the job bags (adattipus 0) and the
-- shipping rows of the finished-goods orders (adattipus 10).
CREATE SEQUENCE szallit_kod_seq;
CREATE TABLE szallit (
    kod          integer PRIMARY KEY DEFAULT nextval('szallit_kod_seq'),
    taskaszam    integer,
    adattipus    integer NOT NULL DEFAULT 0,
    tipus        integer,
    -- subcontractor order (type 3), 0 otherwise
    rendkod      integer NOT NULL DEFAULT 0,
    -- direction ('KI' outgoing, 'BE' incoming) and where the goods come from
    ki           varchar(10) DEFAULT 'KI',
    honnan       varchar(50),
    ceg          varchar(200),
    isz          varchar(10),
    varos        varchar(100),
    utca         varchar(200),
    adoszam      varchar(30),
    -- contact and phone at the delivery address (the job-bag sheet prints them)
    kontakt      varchar(100),
    tel          varchar(50),
    email        varchar(200),
    -- deadline, the time remark beside it and the loading time
    datum        timestamp,
    ido          varchar(20),
    felpakolas   timestamp,
    pld          numeric(15,2),
    okdb         numeric(15,2) NOT NULL DEFAULT 0,
    ok           boolean NOT NULL DEFAULT false,
    szallithato  boolean NOT NULL DEFAULT false,
    szerkesztes  boolean NOT NULL DEFAULT false,
    me           varchar(10),
    -- the line's place in the job bag's list, "001" onwards
    sor          varchar(10),
    sajat        boolean NOT NULL DEFAULT false,
    atveteli     boolean NOT NULL DEFAULT false,
    autokod      integer,
    -- the job-bag article of the line (-1 none)
    taskacikk    integer NOT NULL DEFAULT -1,
    keszaru      boolean NOT NULL DEFAULT false,
    -- pallet make-up: pieces per bundle, bundles per layer, layers, rotation
    koteg        integer,
    fixkoteg     boolean NOT NULL DEFAULT false,
    alap         integer NOT NULL DEFAULT 0,
    fixalap      boolean NOT NULL DEFAULT false,
    raklapsor    integer NOT NULL DEFAULT 0,
    fixsor       boolean NOT NULL DEFAULT false,
    forgatas     integer,
    raklapkod    integer,
    raklapfo     integer,
    raklapjel    varchar(100),
    verzio       varchar(50),
    dobozkod     integer,
    csomagkateg  integer,
    cimke        integer NOT NULL DEFAULT 0,
    gyujtocimke  integer NOT NULL DEFAULT -1,
    gyujtodb     integer,
    valtozhat    varchar(100),
    memo         text,
    belso        text,
    webdiszpo_kod integer NOT NULL DEFAULT 0,   -- the portal delivery item (qw_webdiszpo.kod) it was made from or linked to
    megjegyzes   text,
    -- road-freight reporting: weight (g) and value (HUF) of one piece; on a
    -- finished-goods order row (adattipus 10) of its allocated goods
    ekaeres      boolean NOT NULL DEFAULT false,
    ekaer_suly   double precision,
    ekaer_ertek  double precision,
    vtsz         varchar(15),
    utanvet_ertek numeric(15,2),
    azonosito1   varchar(100),
    azonosito2   varchar(100),
    "szall_EDI_GLNkod" varchar(20),
    pelmos_kruda boolean NOT NULL DEFAULT false,
    sorhossz     integer,
    sorszamtol   bigint,
    sorszamig    bigint,
    belyegzopartner integer,
    belyegzokod  integer,
    netto        numeric(15,2),
    afa          numeric(15,2),
    x_ins_user   integer,
    x_ins_date   timestamp DEFAULT current_timestamp,
    x_mod_user   integer,
    x_mod_date   timestamp,
    x_aktiv      boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE szallit_kod_seq OWNED BY szallit.kod;
CREATE INDEX ix_szallit_taskaszam ON szallit (taskaszam);
-- The open customer deliveries of a job bag.
CREATE INDEX ix_szallit_nyitott ON szallit (taskaszam) WHERE NOT ok AND adattipus = 0;
-- One shipping row per finished-goods order (its key in taskaszam).
CREATE UNIQUE INDEX ux_szallit_karurendel ON szallit (taskaszam) WHERE adattipus = 10;
-- The next open dispatch of a subcontract order (the subcontracting task list).
CREATE INDEX ix_szallit_rendkod_nyitott ON szallit (rendkod, datum) WHERE NOT ok;
CREATE INDEX ix_szallit_belyegzokod ON szallit (belyegzokod) WHERE belyegzokod IS NOT NULL;
CREATE TRIGGER tr_szallit_taska_zar BEFORE INSERT OR UPDATE OF taskaszam ON szallit
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taskaszam', 'szam');

-- Dispatch: the GS1 package labels generated for a job bag.
CREATE SEQUENCE selund_cimke_kod_seq;
-- One series per job bag: packages numbered "k/n", egyedi_cimke 'N' for a
-- full package, 'B' for the short last one; lapszam the page with
-- imposition, else 0.
CREATE TABLE selund_cimke (
    kod            integer CONSTRAINT pk_selund_cimke PRIMARY KEY DEFAULT nextval('selund_cimke_kod_seq'),
    taska          integer NOT NULL,
    taskaszam      varchar(10),
    csomagszam     varchar(20) NOT NULL,
    csomagban_db   integer,
    csomag_ean     varchar(20),
    sorszam_elotag varchar(20),
    sorszamtol     integer,
    sorszamig      integer,
    egyedi_cimke   char(1),
    lapszam        integer NOT NULL DEFAULT 0,
    x_ins_user     integer,
    x_ins_date     timestamp DEFAULT current_timestamp,
    x_printed_date timestamp,
    CONSTRAINT ux_selund_cimke_csomag UNIQUE (taska, csomagszam)
);
ALTER SEQUENCE selund_cimke_kod_seq OWNED BY selund_cimke.kod;

-- Dispatch: the built pallets of the dispatch instructions. statusz: 1
-- normal, 20 locked, 30 taken into finished goods or the high-bay store.
CREATE SEQUENCE palettak_kod_seq;
CREATE TABLE palettak (
    kod            integer PRIMARY KEY DEFAULT nextval('palettak_kod_seq'),
    diszpokod      integer,
    taska          integer,
    sorszam        integer,
    osszpaletta    integer,
    alap           numeric(15,2) NOT NULL DEFAULT 0,
    sor            numeric(15,2) NOT NULL DEFAULT 0,
    csomag         numeric(15,2) NOT NULL DEFAULT 0,
    koteg          numeric(15,2) NOT NULL DEFAULT 0,
    darab          numeric(15,2) NOT NULL DEFAULT 0,
    forgatas       integer,
    raklapjel      varchar(100),
    aktiv          boolean NOT NULL DEFAULT true,
    statusz        integer NOT NULL DEFAULT 1,
    allapot        integer,
    tobblet        boolean NOT NULL DEFAULT false,
    raklapkod      integer,
    doboztipus     integer,
    raklaptipus    integer,
    egesz          boolean NOT NULL DEFAULT false,
    suly           numeric(15,3),
    megjegyzes     text,
    letrehozta     varchar(100),
    letrehozva     timestamp DEFAULT current_timestamp,
    x_ins_user     integer,
    mrraktar       integer,
    mrrakhelynev   varchar(50)
);
ALTER SEQUENCE palettak_kod_seq OWNED BY palettak.kod;
CREATE INDEX ix_palettak_diszpokod ON palettak (diszpokod);
-- The pallets that count as palletised quantity of an instruction.
CREATE INDEX ix_palettak_raklapozott ON palettak (diszpokod)
    INCLUDE (alap, sor, csomag, koteg, darab) WHERE aktiv AND statusz = 1 AND NOT tobblet;
-- One serial per instruction among the pallets that count for the next
-- serial (active, or taken in); an inactivated pallet's serial is free again.
CREATE UNIQUE INDEX ux_palettak_sorszam ON palettak (diszpokod, sorszam) WHERE aktiv OR statusz = 30;

-- Delivery notes and their lines. szallitoszam is the printed number: the
-- internal szam, or per company (cegkod) from szallitoszam_szamlalo.
CREATE SEQUENCE szallito_szam_seq;
CREATE TABLE szallito (
    szam          integer PRIMARY KEY DEFAULT nextval('szallito_szam_seq'),
    szallitoszam  integer,
    allapot       integer NOT NULL DEFAULT 30,
    cegkod        integer,
    taska         varchar(30),
    partner       integer,
    kelt          timestamp,
    tipus         integer NOT NULL DEFAULT 0,
    ceg           varchar(200),
    isz           varchar(10),
    varos         varchar(100),
    utca          varchar(200),
    adoszam       varchar(30),
    "szallf_EDI_GLNkod" varchar(20),
    szallito      varchar(100),
    fuvarozonev   varchar(100),
    atvette       varchar(100),
    userkod       integer,
    sajat         boolean NOT NULL DEFAULT false,
    atveteli      boolean NOT NULL DEFAULT false,
    megjegyzes    text,
    memo          text,
    vege          text,
    bmargo        text,
    raklap        integer NOT NULL DEFAULT 0,
    raklap2       integer NOT NULL DEFAULT 0,
    visszaraklap  integer NOT NULL DEFAULT 0,
    csomag        integer,
    fuvar         numeric(15,2) NOT NULL DEFAULT 0,
    fuvarkod      integer,
    km            numeric(15,2),
    postaktg      numeric(15,2),
    torolt        boolean NOT NULL DEFAULT false,
    resz          boolean NOT NULL DEFAULT false,
    vissza        boolean NOT NULL DEFAULT false,
    vdatum        timestamp,
    indulasi_hely varchar(200),
    szotar        text,
    szallf_orszag varchar(100),
    karuszallfejkod integer,   -- karuszallfej.kod of a finished-goods note
    x_ins_user    integer,
    x_ins_date    timestamp DEFAULT current_timestamp,
    x_mod_user    integer,
    x_mod_date    timestamp
);
ALTER SEQUENCE szallito_szam_seq OWNED BY szallito.szam;
-- Two notes of a company never share a printed number.
CREATE UNIQUE INDEX ux_szallito_cegkod_szallitoszam ON szallito (coalesce(cegkod, 0), szallitoszam);

-- The last printed delivery-note number per company; its row is locked by the
-- drawing transaction until it commits.
CREATE TABLE szallitoszam_szamlalo (
    cegkod   integer PRIMARY KEY,
    utolso   integer NOT NULL
);

CREATE SEQUENCE szallital_kod_seq;
CREATE TABLE szallital (
    kod        integer PRIMARY KEY DEFAULT nextval('szallital_kod_seq'),
    szam       integer,
    diszpokod  integer,
    taska      varchar(30),
    taskakod   integer,
    nev        varchar(150),
    db         numeric(15,2) NOT NULL DEFAULT 0,
    me         varchar(10),
    memo       text,
    hatarido   timestamp,
    forgatas   integer,
    koteg      integer,
    raklap     integer,
    raklapon   integer,
    csomag     integer,
    raklapdb   integer,
    raklapkod  integer,
    raklapos   boolean NOT NULL DEFAULT false,
    kertdb     integer,
    rendkod    integer,
    taskacikk  integer,
    keszaru    boolean NOT NULL DEFAULT false,
    ekaer_suly double precision,
    regi_esuly double precision,
    ekaer_ertek double precision,
    ekaeres    boolean NOT NULL DEFAULT false,
    vtsz       varchar(15),
    kruda      boolean NOT NULL DEFAULT false,
    ear        numeric(15,4),
    netto      numeric(15,2),
    afa        numeric(15,2),
    belyegzokod integer,
    vonalkod   varchar(50),
    rendelesiegyseg varchar(20),
    visszadb   numeric(15,2) NOT NULL DEFAULT 0,
    fuvar      numeric(15,2)
);
ALTER SEQUENCE szallital_kod_seq OWNED BY szallital.kod;
CREATE INDEX ix_szallital_taska ON szallital (taska);
CREATE INDEX ix_szallital_szam ON szallital (szam);

-- Dispatch: international consignment notes (CMR) of delivery notes, by the
-- boxes of the convention's form: the head, its consignment, payment and
-- vehicle lines. szallitokod is the delivery note (szallito.szam, or
-- karuszallfej.kod when cmrfej_keszaru).
CREATE SEQUENCE cmr_fej_kod_seq;
CREATE TABLE cmr_fej (
    kod           integer PRIMARY KEY DEFAULT nextval('cmr_fej_kod_seq'),
    kelt          timestamp DEFAULT current_timestamp,
    felado_nev    varchar(200),
    felado_orszag varchar(100),
    felado_irsz   varchar(20),
    felado_varos  varchar(100),
    felado_cim    varchar(200),
    atvevo_nev    varchar(200),
    atvevo_orszag varchar(100),
    atvevo_irsz   varchar(20),
    atvevo_varos  varchar(100),
    atvevo_cim    varchar(200),
    arukisz_helyseg varchar(100),
    arukisz_orszag  varchar(100),
    aruatv_helyseg  varchar(100),
    aruatv_orszag   varchar(100),
    aruatv_datum    timestamp,
    mellokm       text,
    felado_rend   text,
    visszater     varchar(200),
    fuvdij_bermentve        varchar(200),
    fuvdij_bermentes_nelkul varchar(200),
    fuv_nev       varchar(200),
    fuv_orszag    varchar(100),
    fuv_irsz      varchar(20),
    fuv_varos     varchar(100),
    fuv_cim       varchar(200),
    tov_fuv       text,
    fuv_fennt     text,
    kul_megall    text,
    kiall_helye   varchar(100),
    kiall_ideje   timestamp,
    megjegyzes    varchar(200),
    szallitokod   integer,
    cmrfej_keszaru boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE cmr_fej_kod_seq OWNED BY cmr_fej.kod;
CREATE INDEX ix_cmr_fej_szallitokod ON cmr_fej (szallitokod);
CREATE SEQUENCE cmr_kuldemeny_kod_seq;
CREATE TABLE cmr_kuldemeny (
    kod           integer PRIMARY KEY DEFAULT nextval('cmr_kuldemeny_kod_seq'),
    fej_kod       integer NOT NULL REFERENCES cmr_fej (kod) ON DELETE CASCADE,
    kuld_jel      varchar(100),
    kuld_db       numeric(15,2),
    kuld_csomag   varchar(100),
    kuld_nev      varchar(200),
    kuld_statszam varchar(50),
    kuld_brsuly   numeric(15,3),
    kuld_terfogat numeric(15,3)
);
ALTER SEQUENCE cmr_kuldemeny_kod_seq OWNED BY cmr_kuldemeny.kod;
CREATE INDEX ix_cmr_kuldemeny_fej ON cmr_kuldemeny (fej_kod);
CREATE SEQUENCE cmr_fiz_kod_seq;
CREATE TABLE cmr_fiz (
    kod           integer PRIMARY KEY DEFAULT nextval('cmr_fiz_kod_seq'),
    fej_kod       integer NOT NULL REFERENCES cmr_fej (kod) ON DELETE CASCADE,
    fiz_fizetendo varchar(100),
    fiz_felado    varchar(100),
    fiz_penznem   varchar(20),
    fiz_atvevo    varchar(100)
);
ALTER SEQUENCE cmr_fiz_kod_seq OWNED BY cmr_fiz.kod;
CREATE INDEX ix_cmr_fiz_fej ON cmr_fiz (fej_kod);
-- The vehicles: kod is the head (the job bag's CMR list searches them by it),
-- cmrj_kod the row's own key.
CREATE TABLE cmr_jarmu (
    cmrj_kod       serial PRIMARY KEY,
    kod            integer NOT NULL,
    jarmu_nev      varchar(100),
    jarmu_rendszam varchar(20),
    jarmu_raksuly  varchar(50)
);
CREATE INDEX ix_cmr_jarmu_kod ON cmr_jarmu (kod);

-- Dispatch: freight types with their price (the delivery return's "Fuvartípus:").
CREATE SEQUENCE fuvartipus_kod_seq;
CREATE TABLE fuvartipus (
    kod  integer PRIMARY KEY DEFAULT nextval('fuvartipus_kod_seq'),
    nev  varchar(50),
    ar   double precision
);
ALTER SEQUENCE fuvartipus_kod_seq OWNED BY fuvartipus.kod;

-- Dispatch: boxes and pallets of the packing master data.
CREATE SEQUENCE dobozok_kod_seq;
CREATE TABLE dobozok (
    kod         integer PRIMARY KEY DEFAULT nextval('dobozok_kod_seq'),
    megnevezes  varchar(100),
    aktiv       boolean NOT NULL DEFAULT true,
    -- weight (g), net price (HUF a box), wall thickness; the sizes below
    suly        double precision,
    netto_ar    numeric(15,2),
    vastagsag   double precision
);
ALTER SEQUENCE dobozok_kod_seq OWNED BY dobozok.kod;
CREATE SEQUENCE raklapok_kod_seq;
CREATE TABLE raklapok (
    kod           integer PRIMARY KEY DEFAULT nextval('raklapok_kod_seq'),
    megnevezes    varchar(100),
    szelesseg     integer,
    hosszusag     integer,
    magassag      integer,
    tomeg_g       double precision,
    teherbiras_kg double precision,
    ar            numeric(15,2),
    -- the stock article of the kind (-1 or 0 none)
    cikk          integer,
    csak_kalkhoz  boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE raklapok_kod_seq OWNED BY raklapok.kod;

-- Dispatch: boxes of a box kind per layer on a pallet kind.
CREATE SEQUENCE dobozraklapon_kod_seq;
CREATE TABLE dobozraklapon (
    kod         integer PRIMARY KEY DEFAULT nextval('dobozraklapon_kod_seq'),
    raklap_kod  integer NOT NULL,
    doboz_kod   integer NOT NULL,
    alap        integer,
    UNIQUE (raklap_kod, doboz_kod)
);
ALTER SEQUENCE dobozraklapon_kod_seq OWNED BY dobozraklapon.kod;

-- Dispatch: the pallets of each kind handed over (oda) and taken back
-- (vissza) with a document ('SZL' delivery note, 'KÁKI' finished-goods note).
CREATE SEQUENCE szallitraklap_kod_seq;
CREATE TABLE szallitraklap (
    kod          integer PRIMARY KEY DEFAULT nextval('szallitraklap_kod_seq'),
    tipus        varchar(10),
    szallito_kod integer,
    partner      integer,
    raklap_kod   integer,
    nev          varchar(100),
    cikk         integer,
    oda          integer NOT NULL DEFAULT 0,
    vissza       integer NOT NULL DEFAULT 0,
    x_ins_user   integer,
    x_ins_date   timestamp DEFAULT current_timestamp,
    megjegyzes   text
);
ALTER SEQUENCE szallitraklap_kod_seq OWNED BY szallitraklap.kod;
CREATE INDEX ix_szallitraklap_szallito ON szallitraklap (szallito_kod);

-- Dispatch: the pallets a customer holds per pallet article.
CREATE SEQUENCE partnerraklap_parrak_kod_seq;
CREATE TABLE "PartnerRaklap" (
    parrak_kod     integer PRIMARY KEY DEFAULT nextval('partnerraklap_parrak_kod_seq'),
    parrak_partner integer NOT NULL,
    parrak_cikk    integer NOT NULL,
    parrak_db      numeric(15,2) NOT NULL DEFAULT 0,
    UNIQUE (parrak_partner, parrak_cikk)
);
ALTER SEQUENCE partnerraklap_parrak_kod_seq OWNED BY "PartnerRaklap".parrak_kod;

-- Dispatch: EUR pallet movements (mozgas 1 handed over with a note, 2 taken
-- back in exchange) and the balance per customer they add up to.
CREATE SEQUENCE raklapmozgas_kod_seq;
CREATE TABLE "RaklapMozgas" (
    kod           integer PRIMARY KEY DEFAULT nextval('raklapmozgas_kod_seq'),
    partner       integer NOT NULL,
    db            integer NOT NULL,
    userkod       integer,
    bizonylatszam varchar(30),
    mozgas        integer,
    datum         date DEFAULT current_date
);
ALTER SEQUENCE raklapmozgas_kod_seq OWNED BY "RaklapMozgas".kod;
CREATE INDEX ix_raklapmozgas_partner ON "RaklapMozgas" (partner);
CREATE SEQUENCE raklapleltar_kod_seq;
CREATE TABLE raklapleltar (
    kod      integer PRIMARY KEY DEFAULT nextval('raklapleltar_kod_seq'),
    partner  integer NOT NULL UNIQUE,
    db       integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE raklapleltar_kod_seq OWNED BY raklapleltar.kod;

-- Dispatch: reels assigned to a dispatch instruction (dtek_allapot 0 the
-- current assignment, 10 taken off).
CREATE SEQUENCE diszpotekercs_dtek_kod_seq;
CREATE TABLE diszpotekercs (
    dtek_kod        integer PRIMARY KEY DEFAULT nextval('diszpotekercs_dtek_kod_seq'),
    dtek_diszpokod  integer NOT NULL,
    dtek_tekercskod integer NOT NULL,
    dtek_allapot    integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE diszpotekercs_dtek_kod_seq OWNED BY diszpotekercs.dtek_kod;
CREATE INDEX ix_diszpotekercs_diszpokod ON diszpotekercs (dtek_diszpokod);
-- A reel is on one instruction at a time.
CREATE UNIQUE INDEX ux_diszpotekercs_aktualis ON diszpotekercs (dtek_tekercskod) WHERE dtek_allapot = 0;

-- Inner sizes of a box (mm), read by the box texts of the costing.
-- Dispatch: a bundle-label template's description and its fixed picture
-- file; a label row's picture, serial prefix and first serial, free-text
-- lines (one a line), replacement title and bundle size.
ALTER TABLE etikettfo ADD COLUMN IF NOT EXISTS memo text;
ALTER TABLE etikettfo ADD COLUMN IF NOT EXISTS kepfile varchar(255);
ALTER TABLE etikettfo ADD COLUMN IF NOT EXISTS fixkep boolean NOT NULL DEFAULT false;
ALTER TABLE cimke ADD COLUMN IF NOT EXISTS kepfajl varchar(255);
ALTER TABLE cimke ADD COLUMN IF NOT EXISTS elotag varchar(10);
ALTER TABLE cimke ADD COLUMN IF NOT EXISTS sorszam varchar(30);
ALTER TABLE cimke ADD COLUMN IF NOT EXISTS szabadszoveg text;
ALTER TABLE cimke ADD COLUMN IF NOT EXISTS cim varchar(100);
ALTER TABLE cimke ADD COLUMN IF NOT EXISTS koteg integer NOT NULL DEFAULT 0;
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

-- Dispatch: every pallet with its quantity, state name and label template name.
CREATE VIEW v_palettak AS
SELECT p.*,
       cast((p.alap * p.sor + p.csomag) * p.koteg + p.darab AS integer) AS "raklaponDB",
       (SELECT t.nev FROM tervixszotar t WHERE t.kod = p.allapot) AS allapotnev,
       (SELECT e.nev FROM etikettraklapfo e WHERE e.kod = p.raklapkod) AS sablonnev
FROM palettak p;

-- The pharmaceutical end customer's fields of a job bag (one row a job bag):
-- its registration and article numbers, the language, the version and the
-- products a package.
CREATE TABLE taskawambrel (
    kod         serial PRIMARY KEY,
    taska       integer NOT NULL UNIQUE,
    wbszam      varchar(100),
    wbcikkszam  varchar(100),
    wbnyelv     varchar(20),
    wbverzio    varchar(50),
    csomegy     integer NOT NULL DEFAULT 0,
    -- The job sheets read the same values under their earlier names.
    rgszam      varchar(100) GENERATED ALWAYS AS (wbszam) STORED,
    rgcikkszam  varchar(100) GENERATED ALWAYS AS (wbcikkszam) STORED,
    rgnyelv     varchar(20) GENERATED ALWAYS AS (wbnyelv) STORED,
    rgverzio    varchar(50) GENERATED ALWAYS AS (wbverzio) STORED
);

-- A stamp order's Oskavi number, which a stamp note's line names when the
-- order has one (installation 107).
ALTER TABLE rendeles ADD COLUMN IF NOT EXISTS oskavi boolean NOT NULL DEFAULT false;
ALTER TABLE rendeles ADD COLUMN IF NOT EXISTS oskaviszam varchar(50);

-- The delivery note's issuer at the installations that print a firm of
-- their own per company in place of the installation record's: one row per
-- text replaced, by installation and company ("*": any other company; 431
-- also stands for 5060). Shipped as placeholders for the installation to
-- fill in; a text with no row stays the installation record's.
INSERT INTO tervixparams (opcionev, ertek) VALUES
    ('Szallito.Kiallito.300.0.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.300.0.Cim2', '{{Kiállító címe}}'),
    ('Szallito.Kiallito.300.1.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.300.1.Cim2', '{{Kiállító címe}}'),
    ('Szallito.Kiallito.431.1.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.431.1.Cim1', '{{Kiállító címe 1}}'),
    ('Szallito.Kiallito.431.1.Cim2', '{{Kiállító címe 2}}'),
    ('Szallito.Kiallito.431.1.Tel', '{{Kiállító telefonszáma}}'),
    ('Szallito.Kiallito.438.1.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.438.*.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.325.0.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.325.1.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.325.2.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.325.3.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.325.4.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.325.4.Cim1', '{{Kiállító címe 1}}'),
    ('Szallito.Kiallito.325.4.Cim2', '{{Kiállító címe 2}}'),
    ('Szallito.Kiallito.325.4.Tel', ''),
    ('Szallito.Kiallito.129.0.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.129.0.Cim1', '{{Kiállító címe 1}}'),
    ('Szallito.Kiallito.129.0.Cim2', '{{Kiállító címe 2}}'),
    ('Szallito.Kiallito.129.0.Tel', '{{Kiállító telefonszáma}}'),
    ('Szallito.Kiallito.129.*.Nev', '{{Kiállító neve}}'),
    ('Szallito.Kiallito.129.*.Cim1', '{{Kiállító címe 1}}'),
    ('Szallito.Kiallito.129.*.Cim2', '{{Kiállító címe 2}}'),
    ('Szallito.Kiallito.129.*.Tel', '{{Kiállító telefonszáma}}')
ON CONFLICT DO NOTHING;
