-- Quotes and offer letters.
SET client_min_messages = warning;

-- Quotes: the signals a quote can carry (its state in the history window).
CREATE TABLE jelzo (
    szam     integer PRIMARY KEY,
    nev      varchar(100),
    lezaras  boolean NOT NULL DEFAULT false,
    -- the state's colour; -1 none
    szin     integer NOT NULL DEFAULT -1
);

-- Quotes: the list-price items a job can carry (copied into munkalistaar).
CREATE TABLE listaar (
    id       serial PRIMARY KEY,
    nev      varchar(250),
    ar       double precision NOT NULL DEFAULT 0
);

-- Quotes: the product categories (taskateg.kod) each user works with.
CREATE TABLE kateguser (
    kateg    integer NOT NULL REFERENCES taskateg (kod) ON DELETE CASCADE,
    userkod  integer NOT NULL,
    PRIMARY KEY (kateg, userkod)
);

-- Quotes: RTF letter templates with placeholders (<ceg>, <tel>, ...).
CREATE TABLE rtfsablon (
    kod      serial PRIMARY KEY,
    nev      varchar(100),
    rtf      text
);

-- Quotes: the quote record (one row per quote version).
CREATE SEQUENCE ajanlat_szam_seq;
CREATE TABLE ajanlat (
    szam        integer PRIMARY KEY DEFAULT nextval('ajanlat_szam_seq'),
    verzio      integer NOT NULL DEFAULT 1,
    mod         integer,
    rendszam    varchar(30),
    partner     integer,
    nev         integer,
    userkod     integer,
    projectkod  integer,
    ceg         integer,
    cim         text,
    kelt        timestamp DEFAULT current_timestamp,
    allapot     integer NOT NULL DEFAULT 0,
    pdf         text,
    rogzit      timestamp DEFAULT current_timestamp,
    -- simple mode: costed through one embedded part editor of egyszerutechmod
    egyszerumod      boolean NOT NULL DEFAULT false,
    egyszerutechmod  integer NOT NULL DEFAULT -1,
    -- product category (taskateg.kod); 0 or less: none
    kateg       integer NOT NULL DEFAULT 0,
    a_thermoarervenyes  timestamp,
    -- token of a request from the print-shop network; empty for ordinary quotes
    a_token     varchar(100),
    memo        text,
    aj_vip      boolean NOT NULL DEFAULT false,
    -- telephone and fax of the quote, printed on its price list
    tel         varchar(50),
    fax         varchar(50),
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT current_timestamp,
    x_mod_user  integer,
    x_mod_date  timestamp
);
ALTER SEQUENCE ajanlat_szam_seq OWNED BY ajanlat.szam;
CREATE INDEX ix_ajanlat_partner ON ajanlat (partner);

-- The outgoing XML queue of the portal link: documents waiting to be posted.
CREATE SEQUENCE qw_xmldirektkuldes_kod_seq;
CREATE TABLE qw_xmldirektkuldes (
    kod        integer PRIMARY KEY DEFAULT nextval('qw_xmldirektkuldes_kod_seq'),
    url        text,
    xmldata    text,
    objazo     varchar(100),
    x_ins_date timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE qw_xmldirektkuldes_kod_seq OWNED BY qw_xmldirektkuldes.kod;

-- Letter templates: tipus 1 offer letters; szotar is the word list (lines
-- "word=translation"), datum the language's date pattern, szotarkod the
-- dictionary (szotaral.kod) of the language, 0 none.
CREATE TABLE levelsablon (
    id          serial PRIMARY KEY,
    tipus       integer NOT NULL DEFAULT 1,
    nev         varchar(100),
    default_    boolean NOT NULL DEFAULT false,
    szotarkod   integer NOT NULL DEFAULT 0,
    szotar      text,
    datum       varchar(20),
    megszolitas varchar(80),
    udv         varchar(50),
    levstart    text,
    levend      text,
    levmemo     text
);

-- Offer letters: the head of a registered letter; torolt, torolte and
-- torolve mark a letter deleted in the letter list (the row stays).
CREATE SEQUENCE level_kod_seq;
CREATE TABLE level (
    kod         integer PRIMARY KEY DEFAULT nextval('level_kod_seq'),
    partner     integer,
    ceg         integer,
    nev         integer,
    usernev     varchar(40),
    beosztas    varchar(25),
    cegnev      varchar(150),
    isz         varchar(10),
    varos       varchar(30),
    utca        varchar(50),
    telefon     varchar(15),
    fax         varchar(15),
    email       varchar(50),
    megszolit   varchar(80),
    udv         varchar(50),
    fej         text,
    memo        text,
    vege        text,
    memo2       text,
    kalkulator  text,
    alanev      varchar(80),
    alabeoszt   varchar(80),
    alanev2     varchar(80),
    alabeoszt2  varchar(80),
    kelt        date,
    userkod     smallint,
    fizmod      varchar(80),
    leveltargy  varchar(200),
    sablonkod   integer,
    szotar      text,
    qc_kerokod  integer,
    torolt      boolean NOT NULL DEFAULT false,
    torolte     integer,
    torolve     timestamp
);
ALTER SEQUENCE level_kod_seq OWNED BY level.kod;
CREATE INDEX ix_level_partner ON level (partner);

-- Offer letters: one row per quote version taken into a letter.
CREATE SEQUENCE levelfo_kod_seq;
CREATE TABLE levelfo (
    kod           integer PRIMARY KEY DEFAULT nextval('levelfo_kod_seq'),
    level         integer NOT NULL REFERENCES level (kod) ON DELETE CASCADE,
    ajanlat       integer,
    verzio        integer,
    munkaszam     integer,
    cim           varchar(250),
    lcim          boolean NOT NULL DEFAULT true,
    leiras        varchar(150),
    lleiras       boolean NOT NULL DEFAULT true,
    meret         varchar(150),
    lmeret        boolean NOT NULL DEFAULT true,
    terjedelem    varchar(150),
    lterjed       boolean NOT NULL DEFAULT true,
    pld           varchar(150),
    lpld          boolean NOT NULL DEFAULT true,
    hozott        varchar(150),
    lhozott       boolean NOT NULL DEFAULT true,
    koteszet      varchar(200),
    lkoteszet     boolean NOT NULL DEFAULT true,
    ltag          boolean NOT NULL DEFAULT true,
    ktotal        double precision NOT NULL DEFAULT 0,
    ktotal2       double precision NOT NULL DEFAULT 0,
    kmuv          double precision NOT NULL DEFAULT 0,
    kanyag        double precision NOT NULL DEFAULT 0,
    kalv          double precision NOT NULL DEFAULT 0,
    kmuv2         double precision NOT NULL DEFAULT 0,
    kanyag2       double precision NOT NULL DEFAULT 0,
    kalv2         double precision NOT NULL DEFAULT 0,
    kitotal       double precision NOT NULL DEFAULT 0,
    kimuv         double precision NOT NULL DEFAULT 0,
    kianyag       double precision NOT NULL DEFAULT 0,
    kialv         double precision NOT NULL DEFAULT 0,
    bontottar     boolean NOT NULL DEFAULT false,
    ft            varchar(25),
    dev           varchar(10),
    kime          varchar(30),
    kiarfolyam    double precision NOT NULL DEFAULT 1,
    kiegyeb       double precision NOT NULL DEFAULT 0,
    egyebar       varchar(50),
    ft2           varchar(25),
    afa           integer,
    atfutas       text,
    netto         varchar(15),
    nettodb       double precision NOT NULL DEFAULT 0,
    tdkg          double precision NOT NULL DEFAULT 0,
    etd           double precision NOT NULL DEFAULT 0,
    td            double precision NOT NULL DEFAULT 0,
    zold          boolean NOT NULL DEFAULT false,
    memo          text,
    keplink       varchar(200),
    artipus       smallint,
    fizetes       varchar(50),
    lapdobas      boolean NOT NULL DEFAULT false,
    eredetipld    integer,
    eredetikg     double precision,
    tovabbi1000   double precision,
    ajanlatcim    varchar(250),
    fscszoveg     text,
    tekercsdb     double precision,
    qc_kerofokod  integer,
    qc_munkaszam  integer
);
ALTER SEQUENCE levelfo_kod_seq OWNED BY levelfo.kod;
CREATE INDEX ix_levelfo_level ON levelfo (level);
CREATE INDEX ix_levelfo_ajanlat ON levelfo (ajanlat);

-- Offer letters: the part rows of a letter item, azo giving their order.
CREATE SEQUENCE levelal_azo_seq;
CREATE TABLE levelal (
    azo     integer PRIMARY KEY DEFAULT nextval('levelal_azo_seq'),
    kod     integer NOT NULL REFERENCES levelfo (kod) ON DELETE CASCADE,
    tipus   varchar(40),
    oldal   varchar(150),
    szin    varchar(150),
    papir   varchar(150),
    egyeb   varchar(150),
    old     integer
);
ALTER SEQUENCE levelal_azo_seq OWNED BY levelal.azo;
CREATE INDEX ix_levelal_kod ON levelal (kod, azo);

-- Offer letters: the further price lines of a letter item.
CREATE SEQUENCE levelarak_id_seq;
CREATE TABLE levelarak (
    id   integer PRIMARY KEY DEFAULT nextval('levelarak_id_seq'),
    kod  integer NOT NULL REFERENCES levelfo (kod) ON DELETE CASCADE,
    nev  varchar(100),
    ar   double precision NOT NULL DEFAULT 0,
    ft   varchar(10) DEFAULT 'Ft'
);
ALTER SEQUENCE levelarak_id_seq OWNED BY levelarak.id;
CREATE INDEX ix_levelarak_kod ON levelarak (kod, id);

-- Offer letters: the portal questions of a letter item; tag 0 is the whole
-- version.
CREATE SEQUENCE levelkerdes_id_seq;
CREATE TABLE levelkerdes (
    id      integer PRIMARY KEY DEFAULT nextval('levelkerdes_id_seq'),
    kod     integer NOT NULL REFERENCES levelfo (kod) ON DELETE CASCADE,
    kerdes  integer,
    prior   integer,
    tag     integer NOT NULL DEFAULT 0,
    tagnev  varchar(50),
    nev     varchar(100)
);
ALTER SEQUENCE levelkerdes_id_seq OWNED BY levelkerdes.id;
CREATE INDEX ix_levelkerdes_kod ON levelkerdes (kod);

-- Offer letters: the material requirement of a letter item (sheet size in
-- mm, grammage in g/m2, grain direction one character).
CREATE SEQUENCE levelanyag_lany_kod_seq;
CREATE TABLE levelanyag (
    lany_kod         integer PRIMARY KEY DEFAULT nextval('levelanyag_lany_kod_seq'),
    lany_levelfokod  integer NOT NULL REFERENCES levelfo (kod) ON DELETE CASCADE,
    lany_nev         varchar(200),
    lany_suly        double precision NOT NULL DEFAULT 0,
    lany_szi         varchar(1),
    lany_x           double precision NOT NULL DEFAULT 0,
    lany_y           double precision NOT NULL DEFAULT 0,
    lany_iv          double precision NOT NULL DEFAULT 0,
    lany_me          varchar(5)
);
ALTER SEQUENCE levelanyag_lany_kod_seq OWNED BY levelanyag.lany_kod;
CREATE INDEX ix_levelanyag_levelfokod ON levelanyag (lany_levelfokod);

-- Automatic costing: the catalogue of products, their template jobs, part
-- types, materials (tipus 1: every type) and page limits (0: none).
CREATE TABLE autokalk (
    id        serial PRIMARY KEY,
    cim       varchar(200),
    memo      text,
    minoldal  integer NOT NULL DEFAULT 0,
    maxoldal  integer NOT NULL DEFAULT 0
);
CREATE TABLE autokalk_meret (
    id           serial PRIMARY KEY,
    autokalkkod  integer NOT NULL REFERENCES autokalk (id) ON DELETE CASCADE,
    munkakod     integer
);
CREATE INDEX ix_autokalk_meret_autokalkkod ON autokalk_meret (autokalkkod);
CREATE TABLE autokalk_tipus (
    id           serial PRIMARY KEY,
    autokalkkod  integer NOT NULL REFERENCES autokalk (id) ON DELETE CASCADE,
    tipuskod     integer,
    minoldal     integer NOT NULL DEFAULT 0,
    maxoldal     integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_autokalk_tipus_autokalkkod ON autokalk_tipus (autokalkkod);
CREATE TABLE autokalk_papir (
    id           serial PRIMARY KEY,
    autokalkkod  integer NOT NULL REFERENCES autokalk (id) ON DELETE CASCADE,
    tipus        integer NOT NULL DEFAULT 1,
    papirfokod   integer,
    nev          varchar(100),
    ar           double precision,
    suly         double precision NOT NULL DEFAULT 0,
    levelen      varchar(150)
);
CREATE INDEX ix_autokalk_papir_autokalkkod ON autokalk_papir (autokalkkod);

-- Quote requests from the print-shop network: the request, its items (each a
-- requested version) and the parts of an item. qck_allapot: 0 new, 10 quote
-- linked, 80 offer sent, 90 rejected. qck_feladva: whether the last answer
-- reached the network (null before any answer).
CREATE TABLE qc_kero (
    qck_kod        serial PRIMARY KEY,
    qck_partner    integer,
    qck_targy      text,
    qck_cim        text,
    qck_kerokod    integer,
    qck_kelt       timestamp,
    qck_alanev     varchar(100),
    qck_alabeoszt  varchar(100),
    qck_nevkod     integer,
    qck_ajanlat    integer NOT NULL DEFAULT 0,
    qck_allapot    integer NOT NULL DEFAULT 0,
    qck_indoklas   text,
    qck_token      varchar(100),
    qck_feladva    boolean
);
CREATE INDEX ix_qc_kero_ajanlat ON qc_kero (qck_ajanlat);
CREATE TABLE qc_kerofo (
    qckf_kod          serial PRIMARY KEY,
    qckf_kerokod      integer NOT NULL REFERENCES qc_kero (qck_kod) ON DELETE CASCADE,
    qckf_cim          text,
    qckf_terjedelem   varchar(100),
    qckf_meret        varchar(50),
    qckf_munkapld     numeric(15,2) NOT NULL DEFAULT 0,
    qckf_koteszet     integer,
    qckf_munkameretx  numeric(12,2) NOT NULL DEFAULT 0,
    qckf_munkamerety  numeric(12,2) NOT NULL DEFAULT 0,
    qckf_memo         text,
    qckf_munka        integer NOT NULL DEFAULT 0,
    qckf_verzio       integer NOT NULL DEFAULT 0,
    qckf_lpld         boolean NOT NULL DEFAULT false,
    qckf_lmeret       boolean NOT NULL DEFAULT false,
    qckf_lkoteszet    boolean NOT NULL DEFAULT false,
    qckf_ltag         boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_qc_kerofo_kerokod ON qc_kerofo (qckf_kerokod);
CREATE TABLE qc_keroal (
    qcka_kod           serial PRIMARY KEY,
    qcka_kerofokod     integer NOT NULL REFERENCES qc_kerofo (qckf_kod) ON DELETE CASCADE,
    qcka_tipus         varchar(100),
    qcka_techkod       integer NOT NULL DEFAULT 0,
    qcka_ok            boolean NOT NULL DEFAULT false,
    qcka_tagoldal      integer NOT NULL DEFAULT 0,
    qcka_tagmaxoldal   integer NOT NULL DEFAULT 0,
    qcka_tagszin1      integer NOT NULL DEFAULT 0,
    qcka_tagszin2      integer NOT NULL DEFAULT 0,
    qcka_tagcszin      varchar(100),
    qcka_tagfelulet    varchar(100),
    qcka_tagpapirnev   varchar(250),
    qcka_tagpapirsuly  double precision NOT NULL DEFAULT 0,
    qcka_tagmeretx     double precision NOT NULL DEFAULT 0,
    qcka_tagmerety     double precision NOT NULL DEFAULT 0,
    qcka_tagmeretz     double precision NOT NULL DEFAULT 0,
    qcka_tagdb         integer NOT NULL DEFAULT 1,
    qcka_tagtipus      integer NOT NULL DEFAULT 0,
    qcka_tagfixpld     boolean NOT NULL DEFAULT false,
    qcka_tagvolumen    double precision NOT NULL DEFAULT 0,
    qcka_tagvagottx    double precision NOT NULL DEFAULT 0,
    qcka_tagvagotty    double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_qc_keroal_kerofokod ON qc_keroal (qcka_kerofokod);

