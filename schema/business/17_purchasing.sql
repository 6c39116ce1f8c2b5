-- Purchasing, subcontracting and the paper merchant link.
SET client_min_messages = warning;

-- Purchasing: subcontract orders of job bags (taska is the job-bag number).
-- States: 0 new copy, 1 plan, 10 ordered, 20 handed over, 30 all arrived,
-- 90 deleted, 99 closed; verzio counts the letters made for the order.
CREATE SEQUENCE alvrend_kod_seq;
CREATE TABLE alvrend (
    kod    integer PRIMARY KEY DEFAULT nextval('alvrend_kod_seq'),
    taska  varchar(30),
    partner integer,
    nev     integer,
    megnevezes text,
    igenyelt   numeric(15,2),
    igenyeltme varchar(20),
    -- order state (dictionary alvrendallapot) and agreed price
    allapot    integer NOT NULL DEFAULT 0,
    ar         numeric(15,2),
    ft         varchar(20),
    dev        varchar(5),
    arfolyam   numeric(18,6),
    -- pieces handed to the subcontractor: ordered, and delivered by notes
    atadott    numeric(15,2) NOT NULL DEFAULT 0,
    atadottme  varchar(20),
    tenyatadott numeric(15,2) NOT NULL DEFAULT 0,
    -- arrived back on incoming deliveries
    beerkezett numeric(15,2) NOT NULL DEFAULT 0,
    kovetkezo  varchar(100),
    atadasidod date,
    atadasido  varchar(20),
    hataridod  date,
    hatarido   varchar(20),
    megjegyzes text,
    belso      text,
    ajanlatszam varchar(50),
    ajanlatok_kod integer NOT NULL DEFAULT 0,
    verzio     integer NOT NULL DEFAULT 0,
    -- the order on the print-shop network; empty while not linked
    alvrend_token varchar(64)
);
ALTER SEQUENCE alvrend_kod_seq OWNED BY alvrend.kod;
CREATE INDEX ix_alvrend_taska ON alvrend (taska);

-- Orders sent for a subcontract (alvrend) in their versions: the head of the
-- subcontractor's order letter. A boolean l... column switches on the text
-- beside it.
CREATE SEQUENCE alvmegr_kod_seq;
CREATE TABLE alvmegr (
    kod      integer PRIMARY KEY DEFAULT nextval('alvmegr_kod_seq'),
    alvrend  integer NOT NULL,
    verzio   integer NOT NULL DEFAULT 1,
    targy    varchar(250),
    kelt     date,
    leiras   text,
    ceg      integer,
    rendkod  varchar(50),
    alvceg   varchar(250),
    partner  integer,
    adoszam  varchar(30),
    alvugyintezo varchar(100),
    taska    integer,
    fej      text,
    cim      varchar(250),
    vege     text,
    megjegyzes text,
    modositas text,
    lmuvelet boolean NOT NULL DEFAULT false,
    muvelet  varchar(250),
    lterjedelem boolean NOT NULL DEFAULT false,
    terjedelem varchar(250),
    munkameretx numeric(15,2),
    munkamerety numeric(15,2),
    kivitel  varchar(250),
    latadotta boolean NOT NULL DEFAULT false,
    atadotta varchar(250),
    latadottpld boolean NOT NULL DEFAULT false,
    atadottpld numeric(15,2),
    atadottegyseg varchar(20),
    rendeltpld numeric(15,2),
    rendeltegyseg varchar(20),
    muszakipld integer,
    lar      boolean NOT NULL DEFAULT false,
    ar       numeric(15,2),
    ft       varchar(10),
    lfizmod  boolean NOT NULL DEFAULT false,
    fizetesmod varchar(100),
    -- material handover and deadline: date and time as texts
    atadasidod varchar(20),
    atadasido varchar(20),
    hataridod varchar(20),
    hatarido varchar(20),
    lmaxtobblet boolean NOT NULL DEFAULT false,
    pluszpld numeric(15,2),
    pluszegyseg varchar(20),
    lfelnem  boolean NOT NULL DEFAULT false,
    felnem   varchar(250),
    lszallmod boolean NOT NULL DEFAULT false,
    szall_mod varchar(250),
    csomagolas varchar(250),
    raklap   varchar(250),
    szamlzasiadat text,
    alairo   varchar(100),
    userkod  integer,
    alvirszam varchar(20),
    alvvaros varchar(100),
    alvutca  varchar(250),
    alvfax   varchar(100),
    email    varchar(250),
    munkapld numeric(15,2),
    -- attachments to send, file names separated by a carriage return
    mellekletek text
);
ALTER SEQUENCE alvmegr_kod_seq OWNED BY alvmegr.kod;
CREATE INDEX ix_alvmegr_alvrend ON alvmegr (alvrend);

-- Delivery rows of a subcontractor order (kod: alvmegr).
CREATE SEQUENCE alval_id_seq;
CREATE TABLE alval (
    id        integer PRIMARY KEY DEFAULT nextval('alval_id_seq'),
    kod       integer NOT NULL REFERENCES alvmegr (kod) ON DELETE CASCADE,
    datum     date,
    ido       varchar(20),
    pld       numeric(15,2),
    ceg       varchar(250),
    isz       varchar(20),
    varos     varchar(100),
    utca      varchar(250),
    megjegyzes varchar(250),
    kiszallitas boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE alval_id_seq OWNED BY alval.id;
CREATE INDEX ix_alval_kod ON alval (kod);

-- Other billable items of a subcontractor order (kod: alvmegr).
CREATE SEQUENCE alvar_id_seq;
CREATE TABLE alvar (
    id        integer PRIMARY KEY DEFAULT nextval('alvar_id_seq'),
    kod       integer NOT NULL REFERENCES alvmegr (kod) ON DELETE CASCADE,
    nev       varchar(250),
    mennyiseg numeric(15,2),
    me        varchar(20),
    ar        numeric(15,2)
);
ALTER SEQUENCE alvar_id_seq OWNED BY alvar.id;
CREATE INDEX ix_alvar_kod ON alvar (kod);

-- Job part parameters of a subcontractor order (kod: alvmegr).
CREATE SEQUENCE alvparamtag_id_seq;
CREATE TABLE alvparamtag (
    id          integer PRIMARY KEY DEFAULT nextval('alvparamtag_id_seq'),
    kod         integer NOT NULL REFERENCES alvmegr (kod) ON DELETE CASCADE,
    tipus       varchar(100),
    tagoldal    integer,
    tagszin1    integer,
    tagszin2    integer,
    tagcszin    varchar(100),
    tagfelulet  varchar(100),
    tagpapirnev varchar(250),
    tagpapirsuly integer,
    tagmegj     varchar(250),
    tagtipus    integer,
    tagmeretx   numeric(15,2),
    tagmerety   numeric(15,2),
    tagmeretz   numeric(15,2),
    tagvagottx  numeric(15,2),
    tagvagotty  numeric(15,2),
    tagvolumen  numeric(15,4),
    tagmaxoldal integer,
    tagdb       integer,
    tagfixpld   boolean NOT NULL DEFAULT false,
    tagkoteszet varchar(100),
    tagmemo     text
);
ALTER SEQUENCE alvparamtag_id_seq OWNED BY alvparamtag.id;
CREATE INDEX ix_alvparamtag_kod ON alvparamtag (kod);

-- Purchasing: deliveries received from subcontractors (heads and lines).
CREATE SEQUENCE beszallito_szam_seq;
CREATE TABLE beszallito (
    szam      integer PRIMARY KEY DEFAULT nextval('beszallito_szam_seq'),
    partner   integer,
    kelt      date,
    szallitoszam varchar(50),
    megjegyzes text,
    szamolatlan boolean NOT NULL DEFAULT false,
    -- EUR pallets received and given back, one-way pallets
    raklap    integer NOT NULL DEFAULT 0,
    visszaraklap integer NOT NULL DEFAULT 0,
    raklap2   integer NOT NULL DEFAULT 0,
    visszaraklap2 integer NOT NULL DEFAULT 0,
    fuvarozo  integer,
    fuvarozonev varchar(100),
    userkod   integer,
    rogzitve  timestamp DEFAULT current_timestamp,
    torolt    boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE beszallito_szam_seq OWNED BY beszallito.szam;
CREATE SEQUENCE beszallital_kod_seq;
CREATE TABLE beszallital (
    kod      integer PRIMARY KEY DEFAULT nextval('beszallital_kod_seq'),
    szam     integer,
    rendkod  integer,
    taska    varchar(30),
    nev      text,
    me       varchar(20),
    memo     text,
    db       numeric(15,2),
    -- the dispatch instruction the line fulfils, and its pallets
    diszpokod integer,
    raklap   integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE beszallital_kod_seq OWNED BY beszallital.kod;
CREATE INDEX ix_beszallital_rendkod ON beszallital (rendkod);

-- Purchasing: subcontractor offers, one row per quoted job (munka) and
-- supplier; ajk_token keys the offer's thread on the print-shop network.
CREATE SEQUENCE ajanlatok_kod_seq;
CREATE TABLE ajanlatok (
    kod        integer PRIMARY KEY DEFAULT nextval('ajanlatok_kod_seq'),
    ajanlat    integer,
    munka      integer,
    partner    integer,
    kelt       timestamp DEFAULT current_timestamp,
    ar         numeric(15,2) NOT NULL DEFAULT 0,
    -- the price's unit: db, ív, kg, pld
    me         varchar(10),
    cim        text,
    ajk_token  varchar(100),
    -- the supplier's answer: currency, other prices, lead time, remark, taken
    -- into the quote, its offer number and the letter received on the network
    dev        varchar(5),
    egyebar    varchar(100),
    ar2        numeric(15,2),
    atfutas    varchar(50),
    megjegyzes text,
    kiajanlva  boolean NOT NULL DEFAULT false,
    szam       varchar(50),
    qc_levelkod integer
);
ALTER SEQUENCE ajanlatok_kod_seq OWNED BY ajanlatok.kod;
CREATE INDEX ix_ajanlatok_munka ON ajanlatok (munka);
CREATE INDEX ix_ajanlatok_ajanlat ON ajanlatok (ajanlat);

-- Paper merchant link: an own article's number, name and buying data at a
-- partner (the merchant's rows translate own articles to its articles).
CREATE SEQUENCE idegencikk_kod_seq;
CREATE TABLE idegencikk (
    kod          integer PRIMARY KEY DEFAULT nextval('idegencikk_kod_seq'),
    cikk         integer NOT NULL,
    partner      integer NOT NULL,
    cikkszam     varchar(50),
    megnevezes   varchar(250),
    egysegar     double precision,
    dev          varchar(3),
    aktiv        boolean NOT NULL DEFAULT true,
    ervenyesseg_datuma  date,
    frissitve    timestamp,
    idgc_minimum_rend_menny      double precision,
    idgc_novekmenyes_rend_menny  double precision,
    idgc_maximum_rend_menny      double precision,
    UNIQUE (cikk, partner)
);
ALTER SEQUENCE idegencikk_kod_seq OWNED BY idegencikk.kod;
CREATE INDEX ix_idegencikk_partner_cikkszam ON idegencikk (partner, cikkszam);

-- Paper merchant link: the vendors' article lists; vndcl_sc_partnerkod is
-- the vendor code (1300 the paper merchant), vndcl_csomag / vndcl_csomagvip
-- the pack quantities.
CREATE SEQUENCE vnd_cikklista_kod_seq;
CREATE TABLE vnd_cikklista (
    vndcl_kod            integer PRIMARY KEY DEFAULT nextval('vnd_cikklista_kod_seq'),
    vndcl_sc_partnerkod  integer NOT NULL,
    vndcl_cikkszam       varchar(50) NOT NULL,
    vndcl_nev            varchar(250),
    vndcl_csomag         double precision,
    vndcl_csomagvip      double precision,
    vndcl_me             varchar(20),
    vndcl_x              double precision,
    vndcl_y              double precision,
    vndcl_kategnev       varchar(100),
    vndcl_suly           double precision,
    vndcl_raklap         varchar(50),
    -- grain direction, product category code and the merchant's remark
    vndcl_szi            varchar(10),
    vndcl_kategkod       varchar(50),
    vndcl_megjegyzes     text
);
ALTER SEQUENCE vnd_cikklista_kod_seq OWNED BY vnd_cikklista.vndcl_kod;
CREATE INDEX ix_vnd_cikklista_cikkszam ON vnd_cikklista (vndcl_sc_partnerkod, lower(vndcl_cikkszam) varchar_pattern_ops);

-- Purchasing: material purchase orders, heads (rendfo) and lines (rendal).
-- A line may stand without a head (kod NULL); allapot below 3 is open,
-- keszdb the quantity received, mennyiseg/ar in the stock unit and HUF,
-- rendeltmennyiseg/rendeltar in the ordered units and currency.
CREATE SEQUENCE rendfo_kod_seq;
CREATE TABLE rendfo (
    kod       integer PRIMARY KEY DEFAULT nextval('rendfo_kod_seq'),
    partner   integer,
    szotar    text,
    megszolit varchar(200),
    levstart  text,
    fizetes   varchar(200),
    memo      text,
    levend    text,
    udv       varchar(100),
    userkod   integer,
    kelt      date DEFAULT current_date,
    alanev    varchar(80),
    alabeoszt varchar(80),
    -- the addressee: a contact (nev.kod), -1 for the company itself
    nev       integer,
    ugyi      varchar(200),
    -- own company of the order (multi-company stock)
    cegkod    integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE rendfo_kod_seq OWNED BY rendfo.kod;
-- Purchasing: the transport an order line arrives with (its number and arrival).
CREATE SEQUENCE transportfej_kod_seq;
CREATE TABLE transportfej (
    kod            integer PRIMARY KEY DEFAULT nextval('transportfej_kod_seq'),
    transportszam  varchar(10),
    erkezes        timestamp
);
ALTER SEQUENCE transportfej_kod_seq OWNED BY transportfej.kod;

CREATE SEQUENCE rendal_pkod_seq;
CREATE TABLE rendal (
    pkod        integer PRIMARY KEY DEFAULT nextval('rendal_pkod_seq'),
    kod         integer,
    cikk        integer,
    taska       integer,
    partner     integer,
    ok          boolean NOT NULL DEFAULT false,
    allapot     integer NOT NULL DEFAULT 0,
    keszdb      double precision NOT NULL DEFAULT 0,
    mennyiseg   double precision NOT NULL DEFAULT 0,
    ar          double precision NOT NULL DEFAULT 0,
    rendeltmennyiseg  double precision NOT NULL DEFAULT 0,
    me          varchar(10),
    rendeltar   double precision NOT NULL DEFAULT 0,
    ftme        varchar(10),
    ft          varchar(5),
    arfolyam    double precision NOT NULL DEFAULT 1,
    arvalto     double precision NOT NULL DEFAULT 1,
    mevalto     double precision NOT NULL DEFAULT 1,
    megnevezes  varchar(250),
    meretx      double precision,
    merety      double precision,
    suly        double precision,
    szalirany   varchar(10),
    rnal_meretz double precision,
    szallitas   date DEFAULT current_date,
    megjegyzes  text,
    megjegyzes2 text,
    csk_kod     varchar(30),
    cikkrendelesre  varchar(250),
    ekaerszam   varchar(50),
    ekaerallapot integer NOT NULL DEFAULT 0,
    egyeztetes  boolean NOT NULL DEFAULT false,
    elorendeles boolean NOT NULL DEFAULT false,
    elorendelesdatum date,
    rnal_lepakolas varchar(100),
    connectallapot integer NOT NULL DEFAULT 0,
    transporfej_kod integer,
    -- state on the supplier's side, towards a connected partner, and the
    -- token of the line's post on the print-shop network
    rnal_vndallapot integer NOT NULL DEFAULT 0,
    connectpartner  integer NOT NULL DEFAULT 0,
    rnal_token      varchar(64)
);
ALTER SEQUENCE rendal_pkod_seq OWNED BY rendal.pkod;
CREATE INDEX ix_rendal_kod ON rendal (kod);
CREATE INDEX ix_rendal_cikk_nyitott ON rendal (cikk) WHERE allapot < 3;
CREATE INDEX ix_terhel_cikk_nyitott ON terhel (cikk) WHERE allapot < 3 AND cikk > 0;

-- Purchasing: filed requests for quotation: the letter (kero), one block per
-- quoted job (kerofo, level = kero.kod, munkaszam = the ajanlatok row) and
-- the part lines of a block (keroal, kod = kerofo.kod).
CREATE SEQUENCE kero_kod_seq;
CREATE TABLE kero (
    kod        integer PRIMARY KEY DEFAULT nextval('kero_kod_seq'),
    ajanlat    integer,
    partner    integer,
    nev        integer,
    megszolit  varchar(80),
    udv        varchar(50),
    alanev     varchar(80),
    alabeoszt  varchar(80),
    kelt       date,
    userkod    integer,
    usernev    varchar(40),
    cim        varchar(150),
    targy      varchar(200),
    memo       text,
    fej        text,
    vege       text,
    cegnev     varchar(50),
    varos      varchar(30),
    isz        varchar(10),
    utca       varchar(50),
    fax        varchar(15),
    telefon    varchar(15),
    email      varchar(50),
    taskaszam  varchar(15),
    anyagle    varchar(100),
    hatarido   varchar(100),
    szallitas  varchar(100),
    ar         double precision,
    dev        varchar(3) DEFAULT 'Ft',
    me         varchar(10) DEFAULT 'db'
);
ALTER SEQUENCE kero_kod_seq OWNED BY kero.kod;
CREATE INDEX ix_kero_ajanlat ON kero (ajanlat);
CREATE SEQUENCE kerofo_kod_seq;
CREATE TABLE kerofo (
    kod          integer PRIMARY KEY DEFAULT nextval('kerofo_kod_seq'),
    level        integer REFERENCES kero (kod) ON DELETE CASCADE,
    munkaszam    integer,
    munkakod     integer,
    ajanlat      integer,
    ajanlatok_kod integer,
    cim          varchar(150),
    lcim         boolean NOT NULL DEFAULT false,
    lleiras      boolean NOT NULL DEFAULT false,
    leiras       varchar(150),
    lmeret       boolean NOT NULL DEFAULT false,
    meret        varchar(150),
    munkameretx  double precision,
    munkamerety  double precision,
    lterjed      boolean NOT NULL DEFAULT false,
    terjedelem   varchar(150),
    lpld         boolean NOT NULL DEFAULT false,
    pld          varchar(150),
    munkapld     integer,
    lhozott      boolean NOT NULL DEFAULT false,
    hozott       varchar(150),
    lkoteszet    boolean NOT NULL DEFAULT false,
    koteszet     varchar(150),
    ltag         boolean NOT NULL DEFAULT false,
    memo         text,
    artipus      integer,
    kitotal      double precision,
    kimuv        double precision,
    kialv        double precision,
    kianyag      double precision,
    ktotal       double precision,
    kmuv         double precision,
    kanyag       double precision,
    kalv         double precision,
    kiegyeb      double precision,
    egyebar      varchar(15),
    atfutas      varchar(50),
    fizetes      varchar(50),
    ft           varchar(15),
    netto        varchar(15),
    ft2          varchar(15),
    ktotal2      double precision
);
ALTER SEQUENCE kerofo_kod_seq OWNED BY kerofo.kod;
CREATE INDEX ix_kerofo_level ON kerofo (level);
CREATE INDEX ix_kerofo_munkaszam ON kerofo (munkaszam);
CREATE SEQUENCE keroal_id_seq;
CREATE TABLE keroal (
    id           integer PRIMARY KEY DEFAULT nextval('keroal_id_seq'),
    kod          integer REFERENCES kerofo (kod) ON DELETE CASCADE,
    papir        varchar(40),
    oldal        varchar(40),
    szin         varchar(40),
    egyeb        varchar(100),
    tipus        varchar(40),
    tagtipus     smallint,
    tagoldal     smallint,
    tagmaxoldal  smallint,
    tagszin1     smallint,
    tagszin2     smallint,
    tagcszin     varchar(50),
    tagpapirnev  varchar(75),
    tagpapirsuly double precision,
    tagmeretx    double precision,
    tagmerety    double precision,
    tagmeretz    double precision,
    tagvagottx   double precision,
    tagvagotty   double precision,
    tagdb        double precision,
    tagfixpld    boolean NOT NULL DEFAULT false,
    tagvolumen   double precision,
    tagfelulet   varchar(50),
    tagmemo      text
);
ALTER SEQUENCE keroal_id_seq OWNED BY keroal.id;
CREATE INDEX ix_keroal_kod ON keroal (kod);

-- Print-shop network: the messages of a thread (qcu_token); qcu_letrehozo
-- 0 written here, 1 received; qcu_url the file-service hash of a file.
CREATE SEQUENCE tvxconuzenet_qcu_kod_seq;
CREATE TABLE tvxconuzenet (
    qcu_kod        integer PRIMARY KEY DEFAULT nextval('tvxconuzenet_qcu_kod_seq'),
    qcu_token      varchar(64),
    qcu_letrehozo  integer NOT NULL DEFAULT 0,
    qcu_letrehozta varchar(100),
    qcu_userkod    integer,
    qcu_x_ins_date timestamp DEFAULT current_timestamp,
    qcu_uzenet     text,
    qcu_url        varchar(200),
    qcu_olvasva    boolean NOT NULL DEFAULT false,
    qcu_feltoltve  boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE tvxconuzenet_qcu_kod_seq OWNED BY tvxconuzenet.qcu_kod;
CREATE INDEX ix_tvxconuzenet_token ON tvxconuzenet (qcu_token);

-- Purchasing: the other costs (keroarak) and material needs (keroanyag) of a
-- subcontractor offer (ajanlatok.kod).
CREATE SEQUENCE keroarak_kra_kod_seq;
CREATE TABLE keroarak (
    kra_kod           integer PRIMARY KEY DEFAULT nextval('keroarak_kra_kod_seq'),
    kra_ajanlatokkod  integer NOT NULL,
    kra_nev           varchar(200),
    kra_ar            numeric(15,2),
    kra_ft            varchar(20)
);
ALTER SEQUENCE keroarak_kra_kod_seq OWNED BY keroarak.kra_kod;
CREATE INDEX ix_keroarak_ajanlatok ON keroarak (kra_ajanlatokkod);
CREATE SEQUENCE keroanyag_keroany_kod_seq;
CREATE TABLE keroanyag (
    keroany_kod        integer PRIMARY KEY DEFAULT nextval('keroanyag_keroany_kod_seq'),
    keroany_kerofokod  integer NOT NULL,
    keroany_nev        varchar(250),
    keroany_me         varchar(20),
    keroany_szi        varchar(10),
    keroany_dev        varchar(5),
    keroany_x          double precision,
    keroany_y          double precision,
    keroany_suly       double precision,
    keroany_iv         double precision,
    keroany_ar         double precision,
    keroany_arfolyam   double precision,
    keroany_artipus    integer
);
ALTER SEQUENCE keroanyag_keroany_kod_seq OWNED BY keroanyag.keroany_kod;
CREATE INDEX ix_keroanyag_ajanlatok ON keroanyag (keroany_kerofokod);

-- Purchasing: the paper merchant's electronic orders, one row per line sent
-- in a sub-order: what was sent (day and time, merchant number, quantity,
-- notes), the run log, whether the sub-order failed and why, the merchant's
-- order id and the delivery address used; the sub-order's own reference
-- ("<head>-<number>") and the merchant's status of the line (0-4, NULL
-- while no answer came).
CREATE SEQUENCE papyrusv3_log_kod_seq;
CREATE TABLE papyrusv3_log (
    kod               integer PRIMARY KEY DEFAULT nextval('papyrusv3_log_kod_seq'),
    rendfo_kod        integer NOT NULL,
    rendal_kod        integer NOT NULL,
    szallitas         timestamp,
    ido               timestamp,
    cikkszam          varchar(50),
    db                integer NOT NULL DEFAULT 0,
    megjegyzes        text,
    szall_memo        text,
    szamla_memo       text,
    sajat_szam        varchar(100),
    rendeles_info     text,
    hibas             boolean NOT NULL DEFAULT false,
    hiba              text,
    pap_order_id      varchar(50),
    szallitasi_cim_id integer,
    hivatkozas        varchar(50),
    pap_allapot       integer
);
ALTER SEQUENCE papyrusv3_log_kod_seq OWNED BY papyrusv3_log.kod;
CREATE INDEX ix_papyrusv3_log_rendfo ON papyrusv3_log (rendfo_kod, hivatkozas);

-- Ink used on a job bag (taska: the job-bag number), per worker, press and
-- work sheet: litres of the four inks on the low (_l) and high (_h) side.
CREATE SEQUENCE festekfogyas_kod_seq;
CREATE TABLE festekfogyas (
    kod            integer PRIMARY KEY DEFAULT nextval('festekfogyas_kod_seq'),
    taska          varchar(30),
    dolgozo_kod    integer,
    mgep_kod       integer,
    munkalap_szam  integer,
    c_l  numeric(15,4), m_l  numeric(15,4), y_l  numeric(15,4), k_l  numeric(15,4),
    c_h  numeric(15,4), m_h  numeric(15,4), y_h  numeric(15,4), k_h  numeric(15,4),
    rogzitve       timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE festekfogyas_kod_seq OWNED BY festekfogyas.kod;
CREATE INDEX ix_festekfogyas_taska ON festekfogyas (taska);
