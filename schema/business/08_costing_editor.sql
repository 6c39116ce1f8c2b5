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
