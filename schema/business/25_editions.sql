-- Customer-specific costing editions.
SET client_min_messages = warning;

-- The edition's description rows of a quote version (munka.kod): a text in
-- Hungarian with its English and German forms, an optional value and unit.
CREATE TABLE bemunka (
    id        serial PRIMARY KEY,
    munka     integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    szoveg    text,
    szovegen  text,
    szovegde  text,
    ertek     double precision NOT NULL DEFAULT 0,
    ft        varchar(10)
);
CREATE INDEX ix_bemunka_munka ON bemunka (munka);

-- The columns the Tolvenk costing run reads and writes that the costing
-- masters lack.
ALTER TABLE tag
    ADD COLUMN IF NOT EXISTS ujranyomas boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS masol2     boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS montir2    boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS nobeig2    boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS flmontir2  double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS masolar2   double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS beigar2    double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS montirar2  double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS color      integer NOT NULL DEFAULT -1;
-- Part and job lines keep the same columns (lists read both through one union).
ALTER TABLE tagktg
    ADD COLUMN IF NOT EXISTS hozalek smallint NOT NULL DEFAULT 0;
ALTER TABLE munkaktg
    ADD COLUMN IF NOT EXISTS hozalek smallint NOT NULL DEFAULT 0;
ALTER TABLE ktg
    ADD COLUMN IF NOT EXISTS hozalek        boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS hoztipus       integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS kerekit        boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS feluletes      boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS savformankent  boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS savosaregyben  boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS kalkfigyel     text,
    ADD COLUMN IF NOT EXISTS meretkod       integer NOT NULL DEFAULT 0,
    -- the colour a part takes from a line of this type; -1: none
    ADD COLUMN IF NOT EXISTS color          integer NOT NULL DEFAULT -1,
    -- the warning repeated when a job bag with a line of this type closes
    ADD COLUMN IF NOT EXISTS figyel         text;
ALTER TABLE gep
    ADD COLUMN IF NOT EXISTS ivesites           boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS kizaro             text,
    ADD COLUMN IF NOT EXISTS meretkod           integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ctpar              double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS mutacio            double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS atforditas         double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS lakknyomas         double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS periv2             double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS beighoz2           double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS muthoz1            integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS muthoz2            integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS muthoz3            integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS savonkenthalmozott boolean NOT NULL DEFAULT false;
ALTER TABLE gepar
    ADD COLUMN IF NOT EXISTS index varchar(3) NOT NULL DEFAULT '000';
ALTER TABLE bemunka
    ADD COLUMN IF NOT EXISTS ok1 boolean NOT NULL DEFAULT false;

-- Make-ready price bands of a machine and the sheet widths it cannot take.
CREATE TABLE IF NOT EXISTS gepbear (
    kod   serial PRIMARY KEY,
    gep   integer NOT NULL,
    ivtol integer NOT NULL DEFAULT 0,
    index varchar(3) NOT NULL DEFAULT '000',
    ar1   double precision NOT NULL DEFAULT 0,
    ar2   double precision NOT NULL DEFAULT 0,
    ar3   double precision NOT NULL DEFAULT 0,
    ar4   double precision NOT NULL DEFAULT 0,
    ar5   double precision NOT NULL DEFAULT 0,
    ar6   double precision NOT NULL DEFAULT 0,
    ar7   double precision NOT NULL DEFAULT 0,
    ar8   double precision NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_gepbear_gep ON gepbear (gep, index, ivtol);
CREATE TABLE IF NOT EXISTS geprossziv (
    kod   serial PRIMARY KEY,
    gep   integer NOT NULL,
    meret double precision NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_geprossziv_gep ON geprossziv (gep);

-- The quote versions of the Tolvenk editor: the approval and announcement
-- marks, and whether a part came from a template.
ALTER TABLE munka
    ADD COLUMN IF NOT EXISTS jova        timestamp,
    ADD COLUMN IF NOT EXISTS kamuar      boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS alter       boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS hibridtipus integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS egyseg      varchar(20),
    ADD COLUMN IF NOT EXISTS megrendelt  boolean NOT NULL DEFAULT false;
ALTER TABLE tag
    ADD COLUMN IF NOT EXISTS sablonbol boolean NOT NULL DEFAULT false;
-- The texts, surface and numbering of a part in the Tolvenk part editor.
ALTER TABLE tag
    ADD COLUMN IF NOT EXISTS terjedelem    varchar(50),
    ADD COLUMN IF NOT EXISTS montirmemo    text,
    ADD COLUMN IF NOT EXISTS nyomasmemo    text,
    ADD COLUMN IF NOT EXISTS lsorszam      boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS szamkar       integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS szamszin      varchar(20),
    ADD COLUMN IF NOT EXISTS szamhely      varchar(30),
    -- the numbering text (the part's "sorszam" is its order)
    ADD COLUMN IF NOT EXISTS sorszamszoveg text,
    ADD COLUMN IF NOT EXISTS gepilakk2     boolean NOT NULL DEFAULT false;
-- The numbers per product of a numbered job.
ALTER TABLE munka
    ADD COLUMN IF NOT EXISTS sorszam integer NOT NULL DEFAULT 0;

-- The good-price lines of a version: the calculated price of a costing
-- summary line and the price offered for it, or a percent line ("Fa ...").
CREATE TABLE IF NOT EXISTS joar (
    id    serial PRIMARY KEY,
    munka integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    nev   varchar(250),
    ar    double precision,
    kiar  double precision NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_joar_munka ON joar (munka);

-- Template sentences: group kod (1 = job texts, 2 to 4 the part editor's
-- texts, 6 the internal note), their order, the text in three languages,
-- an optional value and unit, and the template group (bemondfo).
CREATE TABLE IF NOT EXISTS bemondfo (
    kod serial PRIMARY KEY,
    nev varchar(100)
);
CREATE TABLE IF NOT EXISTS bemond (
    id       serial PRIMARY KEY,
    kod      integer NOT NULL DEFAULT 1,
    sor      integer,
    szoveg   text,
    szovegen text,
    szovegde text,
    ertek    double precision NOT NULL DEFAULT 0,
    ft       varchar(10),
    fo       integer
);
CREATE INDEX IF NOT EXISTS ix_bemond_kod ON bemond (kod, fo);
-- Who recorded a job text and when; the sentence a cost type adds.
ALTER TABLE bemunka
    ADD COLUMN IF NOT EXISTS rogzitette varchar(100),
    ADD COLUMN IF NOT EXISTS rogzitve   timestamp DEFAULT current_timestamp;
ALTER TABLE ktg
    ADD COLUMN IF NOT EXISTS bemondani varchar(50);

-- The quote's "made after a sample" mark and the version's cut flag.
ALTER TABLE ajanlat
    ADD COLUMN IF NOT EXISTS aj_minta boolean NOT NULL DEFAULT false;
ALTER TABLE munka
    ADD COLUMN IF NOT EXISTS vagott boolean NOT NULL DEFAULT false;
