-- Finished goods and product orders.
SET client_min_messages = warning;

-- Finished goods: the serial-numbered (VR) items of a job bag.
CREATE SEQUENCE vrtetel_kod_seq;
CREATE TABLE vrtetel (
    kod        integer PRIMARY KEY DEFAULT nextval('vrtetel_kod_seq'),
    taska      integer,
    cikk       integer,
    sorszamtol bigint,
    sorszamig  bigint,
    db         numeric(15,2) NOT NULL DEFAULT 0,
    ar         numeric(15,4) NOT NULL DEFAULT 0,
    -- the customer-variant stock unit (cikk_egyseg) the order line holds,
    -- and whether the order line is active
    csomag     integer,
    aktiv      boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE vrtetel_kod_seq OWNED BY vrtetel.kod;
CREATE INDEX ix_vrtetel_taska ON vrtetel (taska);
CREATE INDEX ix_vrtetel_csomag ON vrtetel (csomag);

-- An article's price from a quantity on, and a customer's own price of it.
CREATE SEQUENCE cikkarak_kod_seq;
CREATE TABLE cikkarak (
    kod   integer PRIMARY KEY DEFAULT nextval('cikkarak_kod_seq'),
    cikk  integer NOT NULL,
    db    numeric(15,2) NOT NULL DEFAULT 0,
    ar    numeric(15,4) NOT NULL DEFAULT 0
);
ALTER SEQUENCE cikkarak_kod_seq OWNED BY cikkarak.kod;
CREATE INDEX ix_cikkarak_cikk ON cikkarak (cikk);
CREATE TABLE egyediar (
    partner  integer NOT NULL,
    cikk     integer NOT NULL,
    ar       numeric(15,4) NOT NULL,
    PRIMARY KEY (partner, cikk)
);

-- Strict serial-number groups: a strict job bag's range lies within its
-- group and overlaps no other strict job bag's range of the group.
CREATE SEQUENCE szigsorszcikk_kod_seq;
CREATE TABLE szigsorszcikk (
    kod           integer PRIMARY KEY DEFAULT nextval('szigsorszcikk_kod_seq'),
    nev           varchar(50),
    sorszamjel    varchar(10),
    sorszamtol    bigint,
    sorszamig     bigint,
    sorszamhossz  integer,
    aktiv         boolean NOT NULL DEFAULT true,
    memo          text,
    letrehozva    timestamp DEFAULT current_timestamp,
    "user"        integer
);
ALTER SEQUENCE szigsorszcikk_kod_seq OWNED BY szigsorszcikk.kod;
CREATE INDEX ix_taska_szigsorszcikk ON taska (szigsorszcikk, sorszamtol);
-- The strict ranges of a group, for the overlap test of a confirmation (a
-- range stored with its ends reversed counts from its lower end).
CREATE EXTENSION IF NOT EXISTS btree_gist;
CREATE INDEX ix_taska_szigoru_tartomany ON taska USING gist
    (szigsorszcikk, int8range(least(sorszamtol, sorszamig), greatest(sorszamtol, sorszamig), '[]'))
    WHERE szigsorsz AND sorszamtol IS NOT NULL AND sorszamig IS NOT NULL;

-- The history of strict ranges: one row per confirmed change.
CREATE SEQUENCE szigsorszlog_kod_seq;
CREATE TABLE szigsorszlog (
    id          integer PRIMARY KEY DEFAULT nextval('szigsorszlog_kod_seq'),
    kod         integer,
    taska       text,
    sorszamtol  bigint,
    sorszamig   bigint,
    aktiv       boolean,
    userkod     varchar(100),
    letrehozva  timestamp DEFAULT clock_timestamp(),
    "user"      integer
);
ALTER SEQUENCE szigsorszlog_kod_seq OWNED BY szigsorszlog.id;
CREATE INDEX ix_szigsorszlog_kod ON szigsorszlog (kod, letrehozva);

-- Rubber-stamp trade: the stamp items.
CREATE TABLE stampcikk (
    kod        serial PRIMARY KEY,
    cikkszam   varchar(50),
    nev        varchar(200),
    ar         numeric(15,2) NOT NULL DEFAULT 0,
    bear       numeric(15,2) NOT NULL DEFAULT 0,
    rendelni   boolean NOT NULL DEFAULT true,
    szedni     boolean NOT NULL DEFAULT false,
    szerelni   boolean NOT NULL DEFAULT false,
    teljesar   boolean NOT NULL DEFAULT false,
    gumi       boolean NOT NULL DEFAULT false,
    cm2        numeric(12,2),
    aktiv      boolean NOT NULL DEFAULT true,
    vtsz       varchar(20),
    afa        numeric(7,2),
    kateg      integer,
    webre      boolean NOT NULL DEFAULT false,
    cikkszam2  varchar(50),
    khkod      varchar(50),
    ktghely    varchar(50),
    tema       varchar(50),
    utanvet    boolean NOT NULL DEFAULT false
);

-- Rubber-stamp trade: the item prices of a price group (partner is the
-- group's tervixszotar kod) and the quantity bands of a banded row.
CREATE TABLE parcikk (
    kod            serial PRIMARY KEY,
    partner        integer NOT NULL,
    cikk           integer NOT NULL,
    ar             numeric(15,2) NOT NULL DEFAULT 0,
    beszar         numeric(15,2) NOT NULL DEFAULT 0,
    egyedi_beszar  boolean NOT NULL DEFAULT false,
    savos          boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_parcikk_partner ON parcikk (partner, cikk);
CREATE INDEX ix_parcikk_cikk ON parcikk (cikk);
CREATE TABLE parcikksav (
    id   serial PRIMARY KEY,
    kod  integer NOT NULL REFERENCES parcikk (kod) ON DELETE CASCADE,
    db   integer NOT NULL DEFAULT 0,
    ar   numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX ix_parcikksav_kod ON parcikksav (kod, db);

-- Security printing: the value articles of a customer and the securities
-- of a job bag made from them, with their serial ranges and colours.
CREATE TABLE ecikk (
    kod         serial PRIMARY KEY,
    partner     integer,
    cim         varchar(100),
    isin        varchar(12),
    alapcimlet  double precision,
    dev         varchar(4),
    memo        text
);
CREATE INDEX ix_ecikk_partner ON ecikk (partner, kod);
CREATE TABLE ertekpapir (
    kod            serial PRIMARY KEY,
    taska          integer,
    ecikk          integer,
    cim            varchar(75),
    alapcimlet     double precision,
    dev            varchar(4),
    isin           varchar(12),
    db             integer NOT NULL DEFAULT 0,
    osszevonas     bigint NOT NULL DEFAULT 0,
    sorjel         varchar(5),
    sorhossz       integer,
    sorszamtol     bigint NOT NULL DEFAULT 0,
    sorszamig      bigint NOT NULL DEFAULT 0,
    szin           varchar(12),
    szinszoveg     varchar(50),
    szinkeret      varchar(50),
    szinraszter    varchar(50),
    szinalnyomat   varchar(50),
    szinalnyomatuv varchar(50),
    szinegyeb      varchar(50),
    szinhatoldal   varchar(50),
    megjegyzes     varchar(50)
);
CREATE INDEX ix_ertekpapir_taska ON ertekpapir (taska, kod);
CREATE INDEX ix_ertekpapir_ecikk ON ertekpapir (ecikk, sorjel);

-- Cheque kinds of a job bag with their printed fields and identifier range;
-- identifier ranges never repeat across job bags.
CREATE SEQUENCE csekk_kod_seq;
CREATE TABLE csekk (
    kod          integer PRIMARY KEY DEFAULT nextval('csekk_kod_seq'),
    taska        integer,
    cim          text,
    pld          integer NOT NULL DEFAULT 0,
    osszeg       varchar(10),
    szamtol      integer NOT NULL DEFAULT 0,
    szamig       integer NOT NULL DEFAULT 0,
    gyartasikod  integer,
    kozlemeny1   varchar(26),
    kozlemeny2   varchar(26),
    kozlemeny3   varchar(26),
    szamlaszam   varchar(26),
    befizazon    varchar(24),
    jogcim1      varchar(10),
    jogcim2      varchar(10),
    jogcim3      varchar(10),
    befiz1       varchar(24),
    befiz2       varchar(24),
    befiz3       varchar(24),
    cim1         varchar(24),
    cim2         varchar(24),
    cim3         varchar(24),
    mentesito    varchar(2),
    tc           varchar(2),
    oc           varchar(2),
    memo         text
);
ALTER SEQUENCE csekk_kod_seq OWNED BY csekk.kod;
CREATE INDEX ix_csekk_taska ON csekk (taska, kod);

-- Rubber-stamp trade: the delivery modes of stamp orders (cut-off time of
-- day, lead time in days, delivered by the shop itself) and the stamp
-- orders. One dispatch row (szallit.belyegzokod) follows each order.
CREATE TABLE kiszallit (
    kod       serial PRIMARY KEY,
    nev       varchar(100),
    normal    time NOT NULL DEFAULT '00:00',
    hatarido  integer NOT NULL DEFAULT 0,
    sajat     boolean NOT NULL DEFAULT false
);
CREATE SEQUENCE rendeles_kod_seq;
CREATE TABLE rendeles (
    kod              integer PRIMARY KEY DEFAULT nextval('rendeles_kod_seq'),
    rendszam2        varchar(50),
    partner          integer,
    cikk             integer,
    db               integer NOT NULL DEFAULT 1,
    ar               numeric(15,2) NOT NULL DEFAULT 0,
    beszar           numeric(15,2) NOT NULL DEFAULT 0,
    egyedibeszar     boolean NOT NULL DEFAULT false,
    parna            integer,
    szallitas        integer,
    hatarido         timestamp,
    surgos           boolean NOT NULL DEFAULT false,
    korrektura       boolean NOT NULL DEFAULT false,
    kerdeses         boolean NOT NULL DEFAULT false,
    keszletrol       boolean NOT NULL DEFAULT false,
    qalvio           boolean NOT NULL DEFAULT false,
    qalvioszam       varchar(50),
    kupon            integer NOT NULL DEFAULT 0,
    fuvarktg         numeric(15,2) NOT NULL DEFAULT 0,
    ceg              varchar(200),
    isz              varchar(10),
    varos            varchar(100),
    utca             varchar(200),
    megjegyzes       text,
    memo             text,
    datum            date DEFAULT current_date,
    rogzitve         timestamp DEFAULT current_timestamp,
    rogzitette       integer,
    rendelve         boolean NOT NULL DEFAULT false,
    rendelido        timestamp,
    rendelte         integer,
    rendelesszam     varchar(50),
    beerkezve        boolean NOT NULL DEFAULT false,
    beerkeztetesido  timestamp,
    beerkeztette     integer,
    szallitoszam     varchar(50),
    szedes           boolean NOT NULL DEFAULT false,
    szedesido        timestamp,
    szedte           integer,
    gravir           boolean NOT NULL DEFAULT false,
    gravirido        timestamp,
    gravirozta       integer,
    szerelve         boolean NOT NULL DEFAULT false,
    szerelveido      timestamp,
    szerelte         integer,
    szamlazas        varchar(100),
    ok               boolean NOT NULL DEFAULT false,
    szallitva        boolean NOT NULL DEFAULT false,
    szamlazva        boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE rendeles_kod_seq OWNED BY rendeles.kod;
CREATE INDEX ix_rendeles_nyitott ON rendeles (partner, kod) WHERE NOT szallitva;
CREATE INDEX ix_rendeles_kupon ON rendeles (kupon) WHERE kupon > 0;

-- Rubber-stamp trade: the stamp stock per stock partner (-1: the shop) and
-- item, and the stamp vouchers whose signed lines change it.
CREATE TABLE belyegzokeszlet (
    kod      serial PRIMARY KEY,
    partner  integer NOT NULL,
    cikk     integer NOT NULL,
    db       integer NOT NULL DEFAULT 0,
    UNIQUE (partner, cikk)
);
CREATE TABLE stampbizfo (
    kod         serial PRIMARY KEY,
    partner     integer NOT NULL,
    datum       date NOT NULL DEFAULT current_date,
    userkod     integer,
    nev         varchar(50),
    megjegyzes  varchar(200),
    tipus       integer NOT NULL DEFAULT -1
);
CREATE INDEX ix_stampbizfo_partner ON stampbizfo (partner, datum);
CREATE TABLE stampbizal (
    id       serial PRIMARY KEY,
    kod      integer NOT NULL REFERENCES stampbizfo (kod),
    cikkkod  integer NOT NULL,
    cikk     integer NOT NULL,
    db       integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_stampbizal_kod ON stampbizal (kod, cikk);

-- Finished goods: stores and their locations. mrraktar links the store to a
-- high-bay store; zarolt locks a store's packages out of allocation.
CREATE SEQUENCE karuraktar_kod_seq;
CREATE TABLE karuraktar (
    kod      integer PRIMARY KEY DEFAULT nextval('karuraktar_kod_seq'),
    nev      varchar(100),
    varos    varchar(100),
    utcahsz  varchar(200),
    irsz     varchar(10),
    mrraktar integer,
    zarolt   boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE karuraktar_kod_seq OWNED BY karuraktar.kod;

CREATE SEQUENCE karurakhely_kod_seq;
CREATE TABLE karurakhely (
    kod    integer PRIMARY KEY DEFAULT nextval('karurakhely_kod_seq'),
    nev    varchar(100),
    raktar integer
);
ALTER SEQUENCE karurakhely_kod_seq OWNED BY karurakhely.kod;
CREATE INDEX ix_karurakhely_raktar ON karurakhely (raktar);

-- Finished goods: the items a customer keeps in stock.
CREATE SEQUENCE karucikk_kod_seq;
CREATE TABLE karucikk (
    kod                  integer PRIMARY KEY DEFAULT nextval('karucikk_kod_seq'),
    partner              integer,
    cikkszam             varchar(50),
    cikkszam2            varchar(50),
    nev                  varchar(200),
    meegyseg             varchar(20),
    cikkstatusz          integer NOT NULL DEFAULT 1,
    sorszamozott         boolean NOT NULL DEFAULT false,
    listaar              double precision,
    listaardb            integer,
    listaardeviza        varchar(3),
    arfolyam             double precision,
    tomeg                double precision,
    rendelesiegyseg      double precision,
    fsc_minosites        varchar(100),
    vtsz                 varchar(20),
    szamlazando          boolean NOT NULL DEFAULT false,
    lejaratnapja         date,
    taskateg             integer,
    termekgazda          integer,
    termekdij            double precision,
    onkoltsegiar         double precision,
    meret_x              double precision,
    meret_y              double precision,
    meret_z              double precision,
    raktarozasidij       double precision,
    szamlafigyelmeztetes text,
    leiras               text,
    gyartasidatum        date,
    -- the raw-material article (cikk.kod) a package is requalified into
    kijeloltalapanyag    integer NOT NULL DEFAULT 0,
    termekdij2           double precision,
    kdtkod               varchar(20),
    tomeg2               double precision,
    afa                  double precision,
    sorszamhossz         integer,
    minimumkeszlet       double precision,
    gyartasimennyiseg    double precision,
    gyartasiido          integer,
    tombositett          boolean NOT NULL DEFAULT false,
    garnituralapszam     integer,
    garniturapertomb     integer,
    raklaptipus          integer,
    gyujtodoboz          integer,
    cikkdbraklapon       double precision,
    csomagolas           integer,
    -- storage fees in HUF per pallet, settled every tarolasi_elszamolas_nap days
    raktarmozgas_huf     double precision,
    komissio_huf         double precision,
    napidij_huf          double precision,
    tarolasi_elszamolas_nap integer,
    x_cnf_user           integer,
    x_cnf_date           timestamp,
    x_ins_user           integer,
    x_ins_date           timestamp DEFAULT current_timestamp,
    x_mod_user           integer,
    x_mod_date           timestamp
);
ALTER SEQUENCE karucikk_kod_seq OWNED BY karucikk.kod;
CREATE INDEX ix_karucikk_partner ON karucikk (partner);
-- An item number belongs to one item over all partners; a generated number
-- is drawn under this index and drawn again on a conflict.
CREATE UNIQUE INDEX ux_karucikk_cikkszam ON karucikk (cikkszam) WHERE cikkszam <> '';

-- Finished goods: packages. A package without its own number is shown by
-- its key zero-padded to 8 digits; the expression index serves that look-up.
CREATE SEQUENCE karucsomag_kod_seq;
CREATE TABLE karucsomag (
    kod             integer PRIMARY KEY DEFAULT nextval('karucsomag_kod_seq'),
    cikk            integer NOT NULL,
    csomagszam      varchar(50),
    kulsomegrszam   varchar(50),
    raktar          integer,
    rakhely         integer,
    mennyiseg       double precision NOT NULL DEFAULT 0,
    cikkbeszarnetto double precision,
    cikkbeszdeviza  varchar(3),
    arfolyam        double precision,
    taskaszam       varchar(20),
    beszallito      integer,
    paletta         integer,
    szulocsomag     integer,
    sorszamelotag   varchar(20),
    sorszamtol      bigint,
    sorszamig       bigint,
    aktiv           integer NOT NULL DEFAULT 1,
    -- 10 locked
    statusz         integer NOT NULL DEFAULT 0,
    csomagdatum     timestamp DEFAULT current_timestamp,
    karuszalltet    integer,
    brutto_tomeg    double precision,
    -- pallet mark of a picked package: 'SZ' allocated, 'R' the rest
    raklapjel       varchar(2)
);
ALTER SEQUENCE karucsomag_kod_seq OWNED BY karucsomag.kod;
CREATE INDEX ix_karucsomag_cikk ON karucsomag (cikk, aktiv);
CREATE INDEX ix_karucsomag_paletta ON karucsomag (paletta);
-- The package made from a pallet (its number is the pallet's key), the first by key.
CREATE INDEX ix_karucsomag_csomagszam ON karucsomag (csomagszam, kod) WHERE csomagszam IS NOT NULL;
CREATE INDEX ix_karucsomag_szam ON karucsomag
    ((coalesce(nullif(csomagszam, ''), right('0000000' || cast(kod as varchar), 8))));
-- The search by the end of the shown number, case-insensitive: a prefix of
-- its reversed upper-case form.
CREATE INDEX ix_karucsomag_szam_forditva ON karucsomag
    ((reverse(upper(coalesce(nullif(csomagszam, ''), right('0000000' || cast(kod as varchar), 8))))) text_pattern_ops);
-- The packages split from a parent.
CREATE INDEX ix_karucsomag_szulocsomag ON karucsomag (szulocsomag) WHERE szulocsomag IS NOT NULL;

-- Finished goods: one stock row per item (on hand and allocated).
CREATE SEQUENCE karucikkkeszlet_kod_seq;
CREATE TABLE karucikkkeszlet (
    kod       integer PRIMARY KEY DEFAULT nextval('karucikkkeszlet_kod_seq'),
    cikk      integer NOT NULL UNIQUE,
    mennyiseg double precision NOT NULL DEFAULT 0,
    kiutalt   double precision NOT NULL DEFAULT 0
);
ALTER SEQUENCE karucikkkeszlet_kod_seq OWNED BY karucikkkeszlet.kod;

-- Finished goods: movement types of the stock vouchers.
CREATE TABLE karumozgastipus (
    kod integer PRIMARY KEY,
    nev varchar(100)
);
INSERT INTO karumozgastipus (kod, nev) VALUES
    (1, 'Beszállítás'), (2, 'Kiszállítás'), (3, 'Átcsomagolás'), (4, 'Áthelyezés'), (5, 'Selejtezés'),
    (7, 'Átárazás'), (8, 'Átminősítés alapanyaggá'), (9, 'Visszáru'), (10, 'Mennyiség korrekció');

-- Finished goods: stock vouchers, their lines and the history of their
-- corrections (the lines as JSON text).
CREATE SEQUENCE karubizfej_kod_seq;
CREATE TABLE karubizfej (
    kod         integer PRIMARY KEY DEFAULT nextval('karubizfej_kod_seq'),
    mozgastipus integer NOT NULL,
    rogzitette  integer,
    rogzitve    timestamp DEFAULT current_timestamp,
    taskaszam   varchar(20),
    szallito    varchar(50),
    megjegyzes  text,
    szamlaszam  varchar(50),
    szallfej    integer,
    beszfej     integer
);
ALTER SEQUENCE karubizfej_kod_seq OWNED BY karubizfej.kod;
-- The voucher line list's days.
CREATE INDEX ix_karubizfej_rogzitve ON karubizfej (rogzitve);

CREATE SEQUENCE karubiztet_kod_seq;
CREATE TABLE karubiztet (
    kod                 integer PRIMARY KEY DEFAULT nextval('karubiztet_kod_seq'),
    bizfejkod           integer NOT NULL,
    cikk                integer,
    csomag              integer,
    raktar              integer,
    rakhely             integer,
    mennyiseg           double precision NOT NULL DEFAULT 0,
    listaardb           integer,
    beszarhuf           double precision,
    listaarhuf          double precision,
    aktualis_mennyiseg  double precision
);
ALTER SEQUENCE karubiztet_kod_seq OWNED BY karubiztet.kod;
CREATE INDEX ix_karubiztet_bizfejkod ON karubiztet (bizfejkod);
CREATE INDEX ix_karubiztet_csomag ON karubiztet (csomag);

CREATE SEQUENCE karubizhist_kod_seq;
CREATE TABLE karubizhist (
    kod            integer PRIMARY KEY DEFAULT nextval('karubizhist_kod_seq'),
    bizfejkod      integer NOT NULL,
    modositas_oka  text,
    tetelek        text,
    mozgastipus    integer,
    rogzitette     integer,
    rogzitve       timestamp,
    taskaszam      varchar(20),
    szallito       varchar(50),
    megjegyzes     text,
    szamlaszam     varchar(50),
    szallfej       integer,
    beszfej        integer,
    x_ins_user     integer,
    x_ins_date     timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE karubizhist_kod_seq OWNED BY karubizhist.kod;
CREATE INDEX ix_karubizhist_bizfejkod ON karubizhist (bizfejkod);

-- Finished goods: customer orders and their lines. A format-0 order number
-- is unique, so two workstations cannot save the same one.
CREATE SEQUENCE karurendelfej_kod_seq;
CREATE TABLE karurendelfej (
    kod              integer PRIMARY KEY DEFAULT nextval('karurendelfej_kod_seq'),
    partner          integer,
    cegkod           integer,
    ceg              varchar(200),
    isz              varchar(10),
    varos            varchar(100),
    utca             varchar(200),
    kontakt          varchar(100),
    tel              varchar(50),
    orszagkod2       varchar(2),
    megjegyzes       text,
    belso            text,
    fuvar            varchar(100),
    kelt             timestamp DEFAULT current_timestamp,
    szallitas_datuma timestamp,
    eredeti_szallitas_datuma timestamp,
    -- start of the charged storage (package-level stock)
    tarolas_kezdete  timestamp,
    szallitas_szamlazando boolean NOT NULL DEFAULT false,
    -- the job bag the order was made from (taska.szam) and its number
    taska            integer,
    taskaszam        varchar(30),
    ugyintezo        integer,
    fuvarozo         varchar(200),
    fuvarozonev      varchar(100),
    megrendelesszam  varchar(50),
    kulsomegrszam    varchar(50),
    statusz          integer NOT NULL DEFAULT 5,
    nyomda_szallit   integer NOT NULL DEFAULT 0,
    szallito         varchar(100),
    deviza           varchar(3),
    x_ugyfel_user    integer,
    x_ugyfel_date    timestamp,
    x_ugyfel_comm    varchar(100),
    x_vld_user       integer,
    x_vld_date       timestamp,
    x_cnf_user       integer,
    x_cnf_date       timestamp,
    x_mod_user       integer,
    x_mod_date       timestamp,
    x_ins_user       integer,
    x_ins_date       timestamp DEFAULT current_timestamp,
    x_del_user       integer,
    x_del_date       timestamp,
    x_del_comm       varchar(100)
);
ALTER SEQUENCE karurendelfej_kod_seq OWNED BY karurendelfej.kod;
CREATE UNIQUE INDEX ux_karurendelfej_megrendelesszam ON karurendelfej (megrendelesszam)
    WHERE megrendelesszam IS NOT NULL AND megrendelesszam <> '';
CREATE INDEX ix_karurendelfej_partner ON karurendelfej (partner, kelt);

CREATE SEQUENCE karurendeltet_kod_seq;
CREATE TABLE karurendeltet (
    kod                 integer PRIMARY KEY DEFAULT nextval('karurendeltet_kod_seq'),
    rendelfej           integer NOT NULL,
    cikk                integer,
    cikkszam            varchar(50),
    cikknev             varchar(200),
    mennyiseg           double precision NOT NULL DEFAULT 0,
    leszallitott        double precision NOT NULL DEFAULT 0,
    kiutalt             double precision NOT NULL DEFAULT 0,
    nem_kell_szallitani double precision NOT NULL DEFAULT 0,
    statusz             integer NOT NULL DEFAULT 5,
    megjegyzes          text,
    sorszamelotag       varchar(20),
    sorszamtol          bigint,
    sorszamig           bigint,
    egyedi_cikk_ar      double precision,
    kedvezmeny          double precision
);
ALTER SEQUENCE karurendeltet_kod_seq OWNED BY karurendeltet.kod;
CREATE INDEX ix_karurendeltet_rendelfej ON karurendeltet (rendelfej);

-- Finished goods: offer and order-confirmation letters of an order, each
-- with its own copy of the order's lines. A letter with x_cls_date set was
-- sent and is read-only.
CREATE SEQUENCE karuvisszafej_kod_seq;
CREATE TABLE karuvisszafej (
    kod              integer PRIMARY KEY DEFAULT nextval('karuvisszafej_kod_seq'),
    karurendelfej    integer NOT NULL,
    partner          integer,
    ceg              varchar(200),
    megrendelesszam  varchar(50),
    kulsomegrszam    varchar(50),
    isz              varchar(10),
    varos            varchar(100),
    utca             varchar(200),
    kelt             timestamp,
    szallitas_datuma timestamp,
    megjegyzes       text,
    kontakt_kod      integer NOT NULL DEFAULT 0,
    kontakt          varchar(100),
    email            varchar(200),
    megszolit        varchar(200),
    alanev           varchar(100),
    alabeoszt        varchar(100),
    kezdoszoveg      text,
    zaroszoveg       text,
    x_ins_user       integer,
    x_ins_date       timestamp DEFAULT current_timestamp,
    x_cls_user       integer,
    x_cls_date       timestamp
);
ALTER SEQUENCE karuvisszafej_kod_seq OWNED BY karuvisszafej.kod;
CREATE INDEX ix_karuvisszafej_karurendelfej ON karuvisszafej (karurendelfej);

CREATE SEQUENCE karuvisszatet_kod_seq;
CREATE TABLE karuvisszatet (
    kod            integer PRIMARY KEY DEFAULT nextval('karuvisszatet_kod_seq'),
    visszafej      integer NOT NULL,
    cikk           integer,
    cikknev        varchar(200),
    cikkszam       varchar(50),
    mennyiseg      double precision NOT NULL DEFAULT 0,
    cikkme         varchar(20),
    listaar        double precision NOT NULL DEFAULT 0,
    egyedi_cikk_ar double precision NOT NULL DEFAULT 0,
    kedvezmeny     double precision NOT NULL DEFAULT 0,
    osszesen_ar    double precision NOT NULL DEFAULT 0,
    megjegyzes     text
);
ALTER SEQUENCE karuvisszatet_kod_seq OWNED BY karuvisszatet.kod;
CREATE INDEX ix_karuvisszatet_visszafej ON karuvisszatet (visszafej);

-- Finished goods: allocations of packages to order lines ("Kiutalás"),
-- and the negative rows of deliveries ("Szállítás").
CREATE SEQUENCE karukiutalasnaplo_kod_seq;
CREATE TABLE karukiutalasnaplo (
    kod        integer PRIMARY KEY DEFAULT nextval('karukiutalasnaplo_kod_seq'),
    aktiv      integer NOT NULL DEFAULT 1,
    rendeltet  integer,
    csomag     integer,
    mennyiseg  double precision NOT NULL DEFAULT 0,
    bejegyzes  varchar(50),
    x_ins_user integer,
    x_ins_date timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE karukiutalasnaplo_kod_seq OWNED BY karukiutalasnaplo.kod;
CREATE INDEX ix_karukiutalasnaplo_csomag ON karukiutalasnaplo (csomag);
CREATE INDEX ix_karukiutalasnaplo_rendeltet ON karukiutalasnaplo (rendeltet);

-- Finished goods: delivery notes (type 1 to a customer, 2 between stores).
CREATE SEQUENCE karuszallfej_kod_seq;
CREATE TABLE karuszallfej (
    kod                integer PRIMARY KEY DEFAULT nextval('karuszallfej_kod_seq'),
    szallitotipus      integer NOT NULL DEFAULT 1,
    rendelfej          integer,
    cegkod             integer,
    partner            integer,
    ceg                varchar(200),
    adoszam            varchar(30),
    varos              varchar(100),
    utca               varchar(200),
    isz                varchar(10),
    atvette            varchar(100),
    szallitolevelszama varchar(50),
    raklap             integer NOT NULL DEFAULT 0,
    raklap2            integer NOT NULL DEFAULT 0,
    visszaraklap       integer NOT NULL DEFAULT 0,
    kelt               timestamp DEFAULT current_timestamp,
    megjegyzes         text,
    fuvar              varchar(100),
    torolt             integer NOT NULL DEFAULT 0,
    resz               integer NOT NULL DEFAULT 0,
    szamlazott         integer NOT NULL DEFAULT 0,
    memo               text,
    szamlaszam         varchar(50),
    szallito           varchar(100),
    szallitoszam       varchar(50),
    vissza             integer NOT NULL DEFAULT 0,
    vissza_datum       timestamp,
    visszavetbizkod    integer,
    x_ret_user         integer,
    x_ret_date         timestamp,
    x_ins_user         integer,
    x_ins_date         timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE karuszallfej_kod_seq OWNED BY karuszallfej.kod;
CREATE INDEX ix_karuszallfej_rendelfej ON karuszallfej (rendelfej);
-- The delivery-note list's days.
CREATE INDEX ix_karuszallfej_kelt ON karuszallfej (kelt);

CREATE SEQUENCE karuszalltet_kod_seq;
CREATE TABLE karuszalltet (
    kod            integer PRIMARY KEY DEFAULT nextval('karuszalltet_kod_seq'),
    szallfej       integer NOT NULL,
    rendeltetkod   integer,
    cikk           integer,
    megnevezes     varchar(300),
    mennyiseg      double precision NOT NULL DEFAULT 0,
    me             varchar(20),
    ear            double precision,
    vtsz           varchar(20),
    ekaer_suly     double precision,
    ekaer_ertek    double precision,
    megjegyzes     text,
    egyedi_cikk_ar double precision,
    kedvezmeny     double precision,
    csomagkod      integer
);
ALTER SEQUENCE karuszalltet_kod_seq OWNED BY karuszalltet.kod;
CREATE INDEX ix_karuszalltet_szallfej ON karuszalltet (szallfej);

-- Finished goods: prices of an item by price type (type 1 is the list price
-- of the item itself).
CREATE TABLE karuarlista (
    cikk  integer NOT NULL,
    tipus integer NOT NULL,
    ar    double precision,
    x_ins_user integer,
    x_ins_date timestamp DEFAULT current_timestamp,
    PRIMARY KEY (cikk, tipus)
);

-- Finished goods: the raw materials (cikk) one unit of an item needs.
CREATE SEQUENCE karualapanyag_kod_seq;
CREATE TABLE karualapanyag (
    kod        integer PRIMARY KEY DEFAULT nextval('karualapanyag_kod_seq'),
    karucikk   integer NOT NULL,
    cikk       integer NOT NULL,
    mennyiseg  double precision NOT NULL DEFAULT 0,
    megjegyzes text,
    x_ins_user integer,
    x_ins_date timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE karualapanyag_kod_seq OWNED BY karualapanyag.kod;
CREATE INDEX ix_karualapanyag_karucikk ON karualapanyag (karucikk);

-- Finished goods: purchases from suppliers, their lines.
CREATE SEQUENCE karubeszfej_kod_seq;
CREATE TABLE karubeszfej (
    kod             integer PRIMARY KEY DEFAULT nextval('karubeszfej_kod_seq'),
    megrendelesszam varchar(50),
    partner         integer,
    kulsomegrszam   varchar(50),
    deviza          varchar(3),
    statusz         integer NOT NULL DEFAULT 5,
    kelt            timestamp DEFAULT current_timestamp,
    megjegyzes      text
);
ALTER SEQUENCE karubeszfej_kod_seq OWNED BY karubeszfej.kod;

CREATE SEQUENCE karubesztet_kod_seq;
CREATE TABLE karubesztet (
    kod       integer PRIMARY KEY DEFAULT nextval('karubesztet_kod_seq'),
    beszfej   integer NOT NULL,
    cikk      integer,
    mennyiseg double precision NOT NULL DEFAULT 0,
    ar        double precision,
    statusz   integer NOT NULL DEFAULT 5,
    -- what arrived, its unit count and purchase price (bulk intake)
    cikkardb       integer,
    beszerzesi_ar  double precision,
    megjegyzes     text,
    erkezett       double precision
);
ALTER SEQUENCE karubesztet_kod_seq OWNED BY karubesztet.kod;
CREATE INDEX ix_karubesztet_beszfej ON karubesztet (beszfej);

-- Finished goods: inventories (open while x_cls_date is empty; partner 0
-- counts all partners).
CREATE SEQUENCE karuleltarfej_kod_seq;
CREATE TABLE karuleltarfej (
    kod        integer PRIMARY KEY DEFAULT nextval('karuleltarfej_kod_seq'),
    partner    integer NOT NULL DEFAULT 0,
    x_cls_date timestamp,
    x_cls_user integer,
    x_del_user integer,
    x_ins_user integer,
    x_ins_date timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE karuleltarfej_kod_seq OWNED BY karuleltarfej.kod;

-- An inventory's lines (the stock counted against the stock on record) and
-- its package counts.
CREATE SEQUENCE karuleltartet_kod_seq;
CREATE TABLE karuleltartet (
    kod              integer PRIMARY KEY DEFAULT nextval('karuleltartet_kod_seq'),
    leltarfej        integer NOT NULL REFERENCES karuleltarfej (kod),
    cikk             integer NOT NULL,
    cikkszam         varchar(50),
    raktaron         double precision NOT NULL DEFAULT 0,
    talalt           double precision NOT NULL DEFAULT 0,
    utolsobeszar_huf double precision,
    atlagar_huf      double precision
);
ALTER SEQUENCE karuleltartet_kod_seq OWNED BY karuleltartet.kod;
CREATE INDEX ix_karuleltartet_leltarfej ON karuleltartet (leltarfej, cikk);

CREATE SEQUENCE karuleltarlog_kod_seq;
CREATE TABLE karuleltarlog (
    kod       integer PRIMARY KEY DEFAULT nextval('karuleltarlog_kod_seq'),
    leltarfej integer NOT NULL REFERENCES karuleltarfej (kod),
    cikk      integer NOT NULL,
    csomag    integer,
    mennyiseg double precision NOT NULL DEFAULT 0
);
ALTER SEQUENCE karuleltarlog_kod_seq OWNED BY karuleltarlog.kod;
CREATE INDEX ix_karuleltarlog_leltarfej ON karuleltarlog (leltarfej, cikk);

-- Security printing: the job bag's security data (licence and expert's
-- numbers, logo, dry stamp, typesetting and graphics notes, the contact).
ALTER TABLE taska ADD COLUMN IF NOT EXISTS logo boolean NOT NULL DEFAULT false;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS szarazbelyegzo boolean NOT NULL DEFAULT false;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS nyelvszam varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS szelvenyszam varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS induloev varchar(20);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS alairas varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tulajdonos varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS hatoldaltipus varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS hibahelyek text;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS mikroiras text;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS erteknev varchar(100);
