-- Calculation editor and costing master data.
SET client_min_messages = warning;

-- Cost templates: a named set of cost types (kotcsopal rows in id order)
-- added to a job (termek) or to a part at once.
CREATE TABLE kotcsopfo (
    kod     serial PRIMARY KEY,
    nev     varchar(100),
    memo    text,
    termek  boolean NOT NULL DEFAULT false
);
CREATE TABLE kotcsopal (
    id   serial PRIMARY KEY,
    kod  integer NOT NULL REFERENCES kotcsopfo (kod) ON DELETE CASCADE,
    ktg  integer NOT NULL
);
CREATE INDEX ix_kotcsopal_kod ON kotcsopal (kod, id);

-- The cost types offered for a technology (techkod) and whether the job
-- bag prints them with the part (atteker).
CREATE TABLE egyszeruktg (
    id       serial PRIMARY KEY,
    techkod  integer NOT NULL,
    ktg      integer NOT NULL,
    atteker  boolean NOT NULL DEFAULT false
);
CREATE INDEX ix_egyszeruktg_techkod ON egyszeruktg (techkod, ktg);


-- Standard sheet sizes (mm).
CREATE TABLE meret (
    kod    serial PRIMARY KEY,
    meret  varchar(100),
    x      double precision NOT NULL DEFAULT 0,
    y      double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_meret_x ON meret (x);

-- Sheet paper master: paper groups, paper kinds and their items (one per
-- sheet size and grammage).
CREATE TABLE pcsoport (
    kod  serial PRIMARY KEY,
    nev  varchar(50)
);
CREATE TABLE tvxpapfo (
    kod         serial PRIMARY KEY,
    nev         varchar(50),
    kgar        double precision NOT NULL DEFAULT 0,
    datum       date,
    megjegyzes  varchar(100),
    csoport     smallint,
    volumen     double precision NOT NULL DEFAULT 0,
    nyomasmod   double precision NOT NULL DEFAULT 0,
    hozmod      double precision NOT NULL DEFAULT 0
);
CREATE TABLE tvxpapir (
    id            serial PRIMARY KEY,
    kod           integer,
    nev           varchar(250),
    papirlevelen  varchar(250),
    x             double precision,
    y             double precision,
    z             double precision NOT NULL DEFAULT 0,
    suly          integer,
    volumen       double precision NOT NULL DEFAULT 0,
    kgar          double precision NOT NULL DEFAULT 0,
    ivar          double precision NOT NULL DEFAULT 0,
    ivesar        boolean NOT NULL DEFAULT false,
    artipus       integer NOT NULL DEFAULT 1,
    pcsoport      integer,
    megjegyzes    varchar(500),
    cikkszam      varchar(50),
    nonsf         boolean NOT NULL DEFAULT false,
    minimumanyag  double precision,
    prepresskat   integer,
    nyomasmod     double precision NOT NULL DEFAULT 0,
    hozmod        double precision NOT NULL DEFAULT 0,
    anyagtipus    varchar(100)
);
CREATE INDEX ix_tvxpapir_kod ON tvxpapir (kod);
CREATE INDEX ix_tvxpapir_suly ON tvxpapir (suly, x);
-- Machine master, ink colours, imposition templates and prepress categories.
-- Ink colours of one partner, or shared by all (partner -1); szintipus 0
-- sample, 1 Pantone, 2 LAB, 3 HKS.
CREATE TABLE partszin (
    id                serial PRIMARY KEY,
    partner           integer NOT NULL DEFAULT -1,
    szin              varchar(100),
    memo              text,
    szintipus         integer NOT NULL DEFAULT 0,
    hks               varchar(50),
    labl              double precision,
    laba              double precision,
    labb              double precision,
    pantonetipus      varchar(5),
    pantone           varchar(50),
    mintaok           boolean NOT NULL DEFAULT false,
    merve             boolean NOT NULL DEFAULT false,
    cikk_kod          integer NOT NULL DEFAULT -1,
    gm2               double precision NOT NULL DEFAULT 0,
    minimum           double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0,
    rendeleshez       varchar(200),
    vqnx_kzwcikkszam  varchar(50),
    x_aktiv           boolean NOT NULL DEFAULT true,
    x_ins_user        integer,
    x_mod_user        integer,
    x_mod_date        timestamp
);
CREATE INDEX ix_partszin_partner ON partszin (partner, x_aktiv);

-- Free colour rows of a job part (kod).
CREATE TABLE szinek (
    id          serial PRIMARY KEY,
    kod         integer NOT NULL,
    nev         varchar(30),
    szin        varchar(50),
    megjegyzes  varchar(100)
);
CREATE INDEX ix_szinek_kod ON szinek (kod);

-- Imposition templates: the cut sheet, the product size and the range of
-- product sizes the template fits, pages on the sheet, imposition kind
-- (0 S-W, 1 turned, 2 tumbled), binding style.
CREATE TABLE montirvazlat (
    montirvazlatkod   serial PRIMARY KEY,
    nev               varchar(100),
    fajlnev           varchar(200),
    leiras            text,
    vagottx           double precision NOT NULL DEFAULT 0,
    vagotty           double precision NOT NULL DEFAULT 0,
    meretx            double precision NOT NULL DEFAULT 0,
    merety            double precision NOT NULL DEFAULT 0,
    meretxtol         double precision NOT NULL DEFAULT 0,
    meretytol         double precision NOT NULL DEFAULT 0,
    meretxig          double precision NOT NULL DEFAULT 0,
    meretyig          double precision NOT NULL DEFAULT 0,
    oldal             integer NOT NULL DEFAULT 0,
    kiloves           integer NOT NULL DEFAULT 0,
    dupla             boolean NOT NULL DEFAULT false,
    sw                boolean NOT NULL DEFAULT false,
    koteszettipuskod  integer NOT NULL DEFAULT 0,
    vagoprogram       integer NOT NULL DEFAULT 0,
    kep               bytea
);

-- Prepress categories of papers; festektipus "H", "L" or "-".
CREATE TABLE prepresskat (
    kod          serial PRIMARY KEY,
    nev          varchar(100),
    festektipus  varchar(1),
    racs         double precision NOT NULL DEFAULT 0,
    megjegyzes   text,
    x_aktiv      boolean NOT NULL DEFAULT true,
    x_ins_user   integer,
    x_ins_date   timestamp,
    x_mod_user   integer,
    x_mod_date   timestamp
);

-- Roll, booklet, flexo and foam material masters.
CREATE TABLE srpapir (
    kod           serial PRIMARY KEY,
    nev           varchar(100),
    pcsoport      integer,
    suly          double precision NOT NULL DEFAULT 0,
    x             double precision NOT NULL DEFAULT 0,
    kgar          double precision NOT NULL DEFAULT 0,
    nyomasmod     double precision NOT NULL DEFAULT 1,
    hozmod        double precision NOT NULL DEFAULT 1,
    festekmod     double precision NOT NULL DEFAULT 1,
    megjegyzes    varchar(250),
    minimumanyag  double precision NOT NULL DEFAULT 0,
    papirlevelen  varchar(250),
    prepresskat   integer
);
CREATE INDEX ix_srpapir_nev ON srpapir (nev);

CREATE TABLE bletpapir (
    kod        serial PRIMARY KEY,
    nev        varchar(100),
    suly       double precision NOT NULL DEFAULT 0,
    vastagsag  integer NOT NULL DEFAULT 0,
    ar         double precision NOT NULL DEFAULT 0,
    x          double precision NOT NULL DEFAULT 0,
    face       double precision NOT NULL DEFAULT 0
);

-- csoport: a tervixszotar code of marker 'flxanyagfo'.
CREATE TABLE flxanyag (
    kod                  serial PRIMARY KEY,
    nev                  varchar(100),
    suly                 double precision NOT NULL DEFAULT 0,
    suruseg              double precision NOT NULL DEFAULT 0,
    vastagsag            double precision NOT NULL DEFAULT 0,
    ar                   double precision NOT NULL DEFAULT 0,
    flxany_anyageur      boolean NOT NULL DEFAULT false,
    ivesar               boolean NOT NULL DEFAULT false,
    szel                 double precision NOT NULL DEFAULT 0,
    tekercs              double precision NOT NULL DEFAULT 0,
    nyomasmod            double precision NOT NULL DEFAULT 1,
    hozmod               double precision NOT NULL DEFAULT 1,
    festekmod            double precision NOT NULL DEFAULT 1,
    csoport              integer,
    flxany_minimumanyag  double precision NOT NULL DEFAULT 0,
    face                 double precision NOT NULL DEFAULT 0,
    papirlevelen         varchar(250),
    megjegyzes           varchar(250),
    flxany_facecsk       varchar(50),
    flxany_csk           varchar(50)
);
CREATE INDEX ix_flxanyag_csoport ON flxanyag (csoport);

-- hab_csoport: a tervixszotar code of marker 'habanyagfo'; deletion is logical.
CREATE TABLE habanyag (
    hab_kod           serial PRIMARY KEY,
    hab_nev           varchar(100),
    hab_csoport       integer,
    hab_papirlevelen  varchar(250),
    hab_megjegyzes    varchar(250),
    hab_x             double precision NOT NULL DEFAULT 0,
    hab_y             double precision NOT NULL DEFAULT 0,
    hab_z             double precision NOT NULL DEFAULT 0,
    hab_suruseg       double precision DEFAULT 0,
    hab_ar            double precision NOT NULL DEFAULT 0,
    hab_artipus       integer NOT NULL DEFAULT 0,
    hab_anyageur      boolean NOT NULL DEFAULT false,
    hab_minimumanyag  double precision NOT NULL DEFAULT 0,
    hab_x_aktiv       boolean NOT NULL DEFAULT true,
    hab_x_del_user    integer,
    hab_x_del_date    timestamp
);
CREATE INDEX ix_habanyag_csoport ON habanyag (hab_csoport) WHERE hab_x_aktiv;
-- Costing header: the product (job-bag) categories with their margins per
-- technology group and group firm, and the article number of their letters.
CREATE TABLE taskateg (
    kod       serial PRIMARY KEY,
    nev       varchar(100),
    cikkszam  varchar(50),
    fedezet   double precision NOT NULL DEFAULT 0,
    digit     double precision NOT NULL DEFAULT 0,
    plotter   double precision NOT NULL DEFAULT 0,
    ofszet    double precision NOT NULL DEFAULT 0,
    zupanyag  double precision NOT NULL DEFAULT 0,
    zupmuv    double precision NOT NULL DEFAULT 0,
    fomanyag  double precision NOT NULL DEFAULT 0,
    formmuv   double precision NOT NULL DEFAULT 0,
    memo      text
);
-- Material printouts: the model-making letters of a calculation (userkod
-- wrote it, "user" signs the e-mail letter).
CREATE TABLE modell (
    kod       serial PRIMARY KEY,
    munka     integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    userkod   integer,
    "user"    integer,
    hatarido  date,
    db        integer NOT NULL DEFAULT 1,
    memo      text,
    kelt      timestamp DEFAULT current_timestamp
);
CREATE INDEX ix_modell_munka ON modell (munka, kod);
