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
    alairo   varchar(100)
);
ALTER SEQUENCE alvmegr_kod_seq OWNED BY alvmegr.kod;
CREATE INDEX ix_alvmegr_alvrend ON alvmegr (alvrend);

-- Delivery rows of a subcontractor order (kod: alvmegr).
CREATE SEQUENCE alval_id_seq;
CREATE TABLE alval (
    id        integer PRIMARY KEY DEFAULT nextval('alval_id_seq'),
    kod       integer NOT NULL,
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
    kod       integer NOT NULL,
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
    kod         integer NOT NULL,
    tipus       varchar(100),
    tagoldal    integer,
    tagszin1    integer,
    tagszin2    integer,
    tagcszin    varchar(100),
    tagfelulet  varchar(100),
    tagpapirnev varchar(250),
    tagpapirsuly integer,
    tagmegj     varchar(250)
);
ALTER SEQUENCE alvparamtag_id_seq OWNED BY alvparamtag.id;
CREATE INDEX ix_alvparamtag_kod ON alvparamtag (kod);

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
