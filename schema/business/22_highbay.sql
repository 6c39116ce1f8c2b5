-- High-bay warehouse: stores, blocks of rack rows and columns, locations,
-- their contents, the elements that may be stored and the movement plans
-- that form the putaway and retrieval lists. The stock engine created the
-- first columns of mrraktar, mrkateg, mrrakhely, mrcikk and mrmozgasterv;
-- the rest of them are completed here. Lengths are whole millimetres,
-- weights kilograms.
SET client_min_messages = warning;

-- Stores: raktartipus 1 manual, 2 automatic; active while x_del_date is null.
ALTER TABLE mrraktar
    ADD COLUMN IF NOT EXISTS megjegyzes varchar(250),
    ADD COLUMN IF NOT EXISTS irsz       varchar(10),
    ADD COLUMN IF NOT EXISTS varos      varchar(100),
    ADD COLUMN IF NOT EXISTS utcahsz    varchar(150),
    ADD COLUMN IF NOT EXISTS gps        varchar(100),
    ADD COLUMN IF NOT EXISTS x_ins_user integer,
    ADD COLUMN IF NOT EXISTS x_ins_date timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS x_del_user integer;

-- Location categories: szin is the display colour.
ALTER TABLE mrkateg
    ADD COLUMN IF NOT EXISTS szin integer;

-- Blocks of rack of an automatic store; aktiv once their locations exist.
CREATE SEQUENCE mrblokk_kod_seq;
CREATE TABLE mrblokk (
    kod         integer PRIMARY KEY DEFAULT nextval('mrblokk_kod_seq'),
    mrraktar    integer NOT NULL,
    nev         varchar(50),
    sor         integer NOT NULL DEFAULT 0,
    oszlop      integer NOT NULL DEFAULT 0,
    megjegyzes  text,
    aktiv       boolean NOT NULL DEFAULT false,
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT now(),
    x_ins_name  varchar(100),
    x_mod_user  integer,
    x_mod_name  varchar(100),
    x_mod_date  timestamp
);
ALTER SEQUENCE mrblokk_kod_seq OWNED BY mrblokk.kod;
CREATE INDEX ix_mrblokk_mrraktar ON mrblokk (mrraktar);

-- Rows (levels) of a block: the height, load and properties of the row's
-- locations (teherbiras is the whole row's, shared by its locations).
CREATE SEQUENCE mrblokksor_kod_seq;
CREATE TABLE mrblokksor (
    kod              integer PRIMARY KEY DEFAULT nextval('mrblokksor_kod_seq'),
    mrblokk          integer NOT NULL,
    nev              varchar(10),
    magassag         integer NOT NULL DEFAULT 1000,
    teherbiras       numeric(14,4) NOT NULL DEFAULT 1000,
    forgasisebesseg  integer,
    kategoria        integer,
    maxpaletta       integer NOT NULL DEFAULT 1,
    tiltott          boolean NOT NULL DEFAULT false,
    napiforgo        boolean NOT NULL DEFAULT false,
    bontott          boolean NOT NULL DEFAULT false,
    prioritas        integer NOT NULL DEFAULT 10,
    cikktipus        integer NOT NULL DEFAULT 1,
    mrcikk           integer
);
ALTER SEQUENCE mrblokksor_kod_seq OWNED BY mrblokksor.kod;
CREATE INDEX ix_mrblokksor_mrblokk ON mrblokksor (mrblokk);

-- Columns of a block: the width of the column's locations.
CREATE SEQUENCE mrblokkoszlop_kod_seq;
CREATE TABLE mrblokkoszlop (
    kod           integer PRIMARY KEY DEFAULT nextval('mrblokkoszlop_kod_seq'),
    mrblokk       integer NOT NULL,
    nev           varchar(10),
    szelesseg     integer NOT NULL DEFAULT 2000,
    minszelesseg  integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE mrblokkoszlop_kod_seq OWNED BY mrblokkoszlop.kod;
CREATE INDEX ix_mrblokkoszlop_mrblokk ON mrblokkoszlop (mrblokk);

-- Locations: sizes, what they accept, and the free height and load left by
-- their contents. Block 0 and element type 0 for the locations of a manual
-- store. A live name is unique within its store.
ALTER TABLE mrrakhely
    ADD COLUMN IF NOT EXISTS mrblokk          integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS sor              integer,
    ADD COLUMN IF NOT EXISTS oszlop           integer,
    ADD COLUMN IF NOT EXISTS cikktipus        integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS mrcikk           integer,
    ADD COLUMN IF NOT EXISTS szelesseg        integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS melyseg          integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS magassag         integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS minszelesseg     integer,
    ADD COLUMN IF NOT EXISTS minmelyseg       integer,
    ADD COLUMN IF NOT EXISTS minmagassag      integer,
    ADD COLUMN IF NOT EXISTS teherbiras       numeric(14,4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS mintomeg         numeric(14,4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS szabadmagassag   integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS szabadteherbiras numeric(14,4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS maxpaletta       integer NOT NULL DEFAULT 1,
    ADD COLUMN IF NOT EXISTS forgasisebesseg  integer NOT NULL DEFAULT 1,
    ADD COLUMN IF NOT EXISTS kategoria        integer,
    ADD COLUMN IF NOT EXISTS napiforgo        boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS bontott          boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS prioritas        integer NOT NULL DEFAULT 10,
    ADD COLUMN IF NOT EXISTS tiltott          boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS torolt           boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS megjegyzes       varchar(250),
    ADD COLUMN IF NOT EXISTS x_ins_user       integer,
    ADD COLUMN IF NOT EXISTS x_ins_date       timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS x_del_user       integer;
CREATE UNIQUE INDEX ux_mrrakhely_nev ON mrrakhely (mrraktar, upper(nev))
    WHERE NOT torolt AND x_del_date IS NULL;
CREATE INDEX ix_mrrakhely_mrblokk ON mrrakhely (mrblokk);

-- Elements: one per (element type, article); the article is cikk.kod,
-- palettak.kod or karucikk.kod by type.
ALTER TABLE mrcikk
    ALTER COLUMN csomagnev SET DEFAULT 'Paletta';
CREATE UNIQUE INDEX ux_mrcikk_tipus_cikk ON mrcikk (cikktipus, cikk);

-- Contents of a location: one row per stored element (teszt: a test
-- putaway, whose csomagkod is negative and never a real package's).
CREATE SEQUENCE mrrakhelycikk_kod_seq;
CREATE TABLE mrrakhelycikk (
    kod          integer PRIMARY KEY DEFAULT nextval('mrrakhelycikk_kod_seq'),
    mrrakhely    integer NOT NULL,
    mrcikk       integer,
    csomagkod    integer NOT NULL,
    csomagtipus  integer NOT NULL,
    magassag     integer NOT NULL DEFAULT 0,
    tomeg        numeric(14,4) NOT NULL DEFAULT 0,
    mrtervkod    integer,
    teszt        boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE mrrakhelycikk_kod_seq OWNED BY mrrakhelycikk.kod;
CREATE INDEX ix_mrrakhelycikk_mrrakhely ON mrrakhelycikk (mrrakhely);
CREATE INDEX ix_mrrakhelycikk_csomag ON mrrakhelycikk (csomagtipus, csomagkod);

-- Movement plans: the rows of the putaway (betarolas) and retrieval lists.
-- An element's package has at most one open plan of each kind.
ALTER TABLE mrmozgasterv
    ADD COLUMN IF NOT EXISTS mrrakhely        integer,
    ADD COLUMN IF NOT EXISTS rakhelynev       varchar(100),
    ADD COLUMN IF NOT EXISTS csomagszam       varchar(50),
    ADD COLUMN IF NOT EXISTS cikkszam         varchar(50),
    ADD COLUMN IF NOT EXISTS raklap           integer,
    ADD COLUMN IF NOT EXISTS oszlopok         integer,
    ADD COLUMN IF NOT EXISTS meret_x          integer,
    ADD COLUMN IF NOT EXISTS meret_y          integer,
    ADD COLUMN IF NOT EXISTS magassag         integer,
    ADD COLUMN IF NOT EXISTS tomeg            numeric(14,4),
    ADD COLUMN IF NOT EXISTS sos_mozgas       boolean DEFAULT false,
    ADD COLUMN IF NOT EXISTS mozgasi_datum    timestamp,
    ADD COLUMN IF NOT EXISTS attarol_raktarba integer,
    ADD COLUMN IF NOT EXISTS x_ins_user       integer,
    ADD COLUMN IF NOT EXISTS x_ins_date       timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS x_cls_comm       varchar(50),
    ADD COLUMN IF NOT EXISTS x_cls_user       integer;
CREATE UNIQUE INDEX ux_mrmozgasterv_nyitott ON mrmozgasterv (mrcikk, csomagkod, betarolas) WHERE aktiv;

-- Storage fees billed per package; futas is the fee run that wrote the row.
CREATE SEQUENCE mrtarolasidij_kod_seq;
CREATE TABLE mrtarolasidij (
    kod                    integer PRIMARY KEY DEFAULT nextval('mrtarolasidij_kod_seq'),
    mrcikk                 integer,
    csomag                 integer NOT NULL,
    komissiok_szama        integer NOT NULL DEFAULT 0,
    tarolt_napok           integer NOT NULL DEFAULT 0,
    ktsg_napidij_huf       numeric(14,4),
    ktsg_komissio_huf      numeric(14,4),
    ktsg_raktarmozgas_huf  numeric(14,4),
    tarolas_mettol         timestamp,
    x_ins_user             integer,
    szamlazva              timestamp,
    szamfo                 integer,
    futas                  uuid
);
ALTER SEQUENCE mrtarolasidij_kod_seq OWNED BY mrtarolasidij.kod;
CREATE INDEX ix_mrtarolasidij_csomag ON mrtarolasidij (csomag);
CREATE INDEX ix_mrtarolasidij_futas ON mrtarolasidij (futas);

-- Store and location of finished-goods packages in the high-bay warehouse
-- (mrraktar 0 when outside).
ALTER TABLE karucsomag
    ADD COLUMN IF NOT EXISTS mrraktar     integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS mrrakhelynev varchar(100);
