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
    formmuv   double precision NOT NULL DEFAULT 0
);
