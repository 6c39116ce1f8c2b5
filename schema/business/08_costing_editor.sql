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
