-- Purchasing, subcontracting and the paper merchant link.
SET client_min_messages = warning;

-- Purchasing: subcontract orders of job bags (taska is the job-bag number).
CREATE SEQUENCE alvrend_kod_seq;
CREATE TABLE alvrend (
    kod    integer PRIMARY KEY DEFAULT nextval('alvrend_kod_seq'),
    taska  varchar(30),
    partner integer,
    megnevezes text,
    igenyelt   numeric(15,2),
    igenyeltme varchar(20),
    -- order state (dictionary alvrendallapot) and agreed price
    allapot    integer NOT NULL DEFAULT 0,
    ar         numeric(15,2)
);
ALTER SEQUENCE alvrend_kod_seq OWNED BY alvrend.kod;
CREATE INDEX ix_alvrend_taska ON alvrend (taska);

-- Purchasing: deliveries received from subcontractors (heads and lines).
CREATE SEQUENCE beszallito_szam_seq;
CREATE TABLE beszallito (
    szam      integer PRIMARY KEY DEFAULT nextval('beszallito_szam_seq'),
    kelt      date,
    userkod   integer,
    rogzitve  timestamp DEFAULT current_timestamp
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
    db       numeric(15,2)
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
    cim        text,
    ajk_token  varchar(100)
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
    vndcl_raklap         varchar(50)
);
ALTER SEQUENCE vnd_cikklista_kod_seq OWNED BY vnd_cikklista.vndcl_kod;
CREATE INDEX ix_vnd_cikklista_cikkszam ON vnd_cikklista (vndcl_sc_partnerkod, lower(vndcl_cikkszam) varchar_pattern_ops);

-- Purchase-order lines: pkod the line, kod the order head (null until the
-- line is put on an order), mennyiseg the ordered and keszdb the received
-- quantity in the stock unit, szallitas the delivery deadline.
CREATE SEQUENCE rendal_pkod_seq;
CREATE TABLE rendal (
    pkod              integer PRIMARY KEY DEFAULT nextval('rendal_pkod_seq'),
    kod               integer,
    cikk              integer,
    taska             integer,
    partner           integer,
    ok                boolean NOT NULL DEFAULT false,
    allapot           integer NOT NULL DEFAULT 0,
    keszdb            double precision NOT NULL DEFAULT 0,
    mennyiseg         double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0,
    rendeltmennyiseg  double precision,
    me                varchar(10),
    rendeltar         double precision,
    ftme              varchar(10),
    ft                varchar(3),
    arfolyam          double precision NOT NULL DEFAULT 1,
    arvalto           double precision NOT NULL DEFAULT 1,
    mevalto           double precision NOT NULL DEFAULT 1,
    megnevezes        varchar(250),
    meretx            double precision,
    merety            double precision,
    rnal_meretz       double precision,
    suly              double precision,
    szalirany         varchar(10),
    szallitas         timestamp,
    megjegyzes        text,
    megjegyzes2       text,
    csk_kod           varchar(30),
    cikkrendelesre    varchar(250),
    ekaerszam         varchar(50),
    ekaerallapot      integer,
    egyeztetes        boolean NOT NULL DEFAULT false,
    elorendeles       boolean NOT NULL DEFAULT false,
    elorendelesdatum  timestamp,
    rnal_lepakolas    varchar(100),
    connectallapot    integer
);
ALTER SEQUENCE rendal_pkod_seq OWNED BY rendal.pkod;
CREATE INDEX ix_rendal_cikk ON rendal (cikk);
CREATE INDEX ix_rendal_kod ON rendal (kod);
