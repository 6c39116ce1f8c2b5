-- Job-part editors by technology.
SET client_min_messages = warning;

-- Binding-form and serial numbers of a part.
CREATE SEQUENCE tagsorszam_kod_seq;
CREATE TABLE tagsorszam (
    kod         integer PRIMARY KEY DEFAULT nextval('tagsorszam_kod_seq'),
    tag         integer NOT NULL REFERENCES tag (kod) ON DELETE CASCADE,
    sorszam     integer NOT NULL,
    megjegyzes  varchar(250)
);
ALTER SEQUENCE tagsorszam_kod_seq OWNED BY tagsorszam.kod;
CREATE INDEX ix_tagsorszam_tag ON tagsorszam (tag);

-- One placeholder machine ("- - -") per technology, however many
-- workstations create it at once.
CREATE UNIQUE INDEX ux_gep_helyettesito ON gep (techkod) WHERE nev = '- - -';

-- Sheet-fed part editor: the customer's job specifications (read only).
CREATE TABLE lsspecs (
    Id                  integer PRIMARY KEY,
    SolutionId          integer,
    Lot                 integer,
    LineNum             integer,
    AttributeName       varchar(200),
    AttributeValue      varchar(200),
    AttributeUOM        varchar(100),
    TervixProcessed     char(1),
    TervixProcessedOn   timestamp,
    TervixProcessedBy   varchar(100),
    TervixReason        varchar(200),
    taska               integer
);
CREATE INDEX ix_lsspecs_taska ON lsspecs (taska);

-- Board and plotter parts: board materials, printing and ink categories of the board machines.
CREATE TABLE tablapapir (
    id                serial PRIMARY KEY,
    nev               varchar(100),
    pcsoport          integer,
    suly              integer NOT NULL DEFAULT 0,
    x                 double precision NOT NULL DEFAULT 0,
    y                 double precision NOT NULL DEFAULT 0,
    kgar              double precision NOT NULL DEFAULT 0,
    megjegyzes        varchar(250),
    festekmod         double precision NOT NULL DEFAULT 0,
    selejt            double precision NOT NULL DEFAULT 0,
    gep               integer,
    vaghato           boolean NOT NULL DEFAULT false,
    anyagtipus        varchar(50),
    "tabany_Bursting" double precision,
    "tabany_ECT"      double precision,
    tab_anyageur      boolean NOT NULL DEFAULT false,
    hullamtipus       varchar(10),
    ivesar            boolean NOT NULL DEFAULT false,
    papirlevelen      varchar(250)
);
CREATE TABLE gepnorma (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    nev               varchar(100),
    norma             double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_gepnorma_gep ON gepnorma (gep);
CREATE TABLE festekkateg (
    kod               serial PRIMARY KEY,
    gep               integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    nev               varchar(100),
    ar                double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_festekkateg_gep ON festekkateg (gep);
-- Hard-cover binding materials.
CREATE TABLE kotanyag (
    kod         serial PRIMARY KEY,
    tipus       integer NOT NULL,
    nev         varchar(100),
    x           integer NOT NULL DEFAULT 0,
    y           integer NOT NULL DEFAULT 0,
    szi         varchar(5),
    suly        double precision NOT NULL DEFAULT 0,
    ar          double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_kotanyag_tipus ON kotanyag (tipus);
-- Flexo geometry: the printing cylinders of a flexo press.
CREATE TABLE hengerek (
    kod         serial PRIMARY KEY,
    gep         integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    meret       double precision NOT NULL DEFAULT 0,
    fog         integer NOT NULL DEFAULT 0,
    nev         varchar(100),
    megjegyzes  varchar(250)
);
CREATE INDEX ix_hengerek_gep ON hengerek (gep);
-- The anilox rollers of a flexo press and their ink transfer volume (g/m2).
CREATE TABLE flxanilox (
    kod         serial PRIMARY KEY,
    gep         integer NOT NULL REFERENCES gep (kod) ON DELETE CASCADE,
    nev         varchar(100),
    kimerites   double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_flxanilox_gep ON flxanilox (gep);

-- Roll and continuous costing: the roll and plotter materials.
CREATE TABLE plopapir (
    id                serial PRIMARY KEY,
    nev               varchar(100),
    suly              integer NOT NULL DEFAULT 0,
    x                 double precision NOT NULL DEFAULT 0,
    ar                double precision NOT NULL DEFAULT 0,
    csoport           integer,
    festekmod         double precision NOT NULL DEFAULT 1,
    gep               integer,
    befuzes           double precision NOT NULL DEFAULT 1,
    selejt            double precision NOT NULL DEFAULT 0,
    tekercs           double precision NOT NULL DEFAULT 0,
    anyagtipus        varchar(50),
    megjegyzes        varchar(250),
    volumen           double precision NOT NULL DEFAULT 0
);

-- Flat part editors: the ink master of the screen rows' ink dialog.
CREATE TABLE szfestek (
    kod               serial PRIMARY KEY,
    nev               varchar(100),
    ar                double precision NOT NULL DEFAULT 0,
    minimum           double precision NOT NULL DEFAULT 0,
    terulet           double precision NOT NULL DEFAULT 0,
    vqnx_kzwcikkszam  varchar(50)
);

-- Film casting: the PE materials with their consumptions in kg.
CREATE TABLE peanyag (
    id                serial PRIMARY KEY,
    nev               varchar(100),
    ar                double precision NOT NULL DEFAULT 0,
    felfutes          double precision NOT NULL DEFAULT 0,
    beallas           double precision NOT NULL DEFAULT 0,
    atallas           double precision NOT NULL DEFAULT 0
);
