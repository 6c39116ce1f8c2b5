-- Production scheduling and tooling registers.
SET client_min_messages = warning;

-- Dies (cutting tools) with their state ("Aktív" when usable).
CREATE SEQUENCE stanca_kod_seq;
CREATE TABLE stanca (
    kod         integer PRIMARY KEY DEFAULT nextval('stanca_kod_seq'),
    nev         varchar(200),
    sorszam     varchar(50),
    allapot     varchar(40) NOT NULL DEFAULT 'Aktív',
    -- size (mm), and for roll labels the magnetic plate's teeth and length
    -- round the cylinder, lanes, lane gap, labels round and the die shape
    x             double precision NOT NULL DEFAULT 0,
    y             double precision NOT NULL DEFAULT 0,
    sta_fogszam   integer NOT NULL DEFAULT 0,
    sta_lemezy    double precision NOT NULL DEFAULT 0,
    sta_palya     integer NOT NULL DEFAULT 0,
    sta_palyakoz  double precision NOT NULL DEFAULT 0,
    sta_prody     integer NOT NULL DEFAULT 0,
    sta_alakkod   integer NOT NULL DEFAULT 0,
    x_mod_user  integer,
    x_mod_date  timestamp
);
ALTER SEQUENCE stanca_kod_seq OWNED BY stanca.kod;

-- Schedule rows: a part (tag) on the production schedule; x_aktiv while
-- it is planned.
CREATE SEQUENCE termel_kod_seq;
CREATE TABLE termel (
    kod         integer PRIMARY KEY DEFAULT nextval('termel_kod_seq'),
    tag         integer,
    gep         integer,
    kezdes      timestamp,
    x_aktiv     boolean NOT NULL DEFAULT true,
    -- the job bag (szam), the planned start and the row done
    taska       integer,
    idopont     timestamp,
    ok          boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE termel_kod_seq OWNED BY termel.kod;
CREATE INDEX ix_termel_tag ON termel (tag);
CREATE INDEX ix_termel_taska ON termel (taska);

-- The machines of the production schedule.
CREATE TABLE program (
    kod  integer PRIMARY KEY,
    nev  varchar(100)
);

-- Worksheets: workers, machines with their cost centres, operations with
-- their rate and hourly rate, worksheet heads and the entries booked on job bags.
CREATE TABLE dolgozo (
    kod  integer PRIMARY KEY,
    nev  varchar(100)
);
CREATE TABLE ktghely (
    kod  integer PRIMARY KEY,
    nev  varchar(100)
);
CREATE TABLE mgep (
    kod      integer PRIMARY KEY,
    nev      varchar(100),
    ktghely  integer
);
CREATE TABLE mmuvelet (
    kod     integer PRIMARY KEY,
    nev     varchar(100),
    norma   numeric(15,2),
    oradij  numeric(15,2),
    -- operation group: 1 prepress, 2 printing, other finishing
    muvelet integer NOT NULL DEFAULT 0,
    -- material cost per unit produced
    anyag   numeric(15,4) NOT NULL DEFAULT 0
);
CREATE SEQUENCE munkalap_szam_seq;
CREATE TABLE munkalap (
    szam     integer PRIMARY KEY DEFAULT nextval('munkalap_szam_seq'),
    datum    date,
    dolgozo  integer
);
ALTER SEQUENCE munkalap_szam_seq OWNED BY munkalap.szam;
CREATE SEQUENCE tetel_kod_seq;
CREATE TABLE tetel (
    kod         integer PRIMARY KEY DEFAULT nextval('tetel_kod_seq'),
    szam        integer,
    taska       varchar(30),
    gep         integer,
    muvelet     integer,
    netto       numeric(15,2),
    brutto      numeric(15,2),
    ora         numeric(15,2),
    kezd        time,
    vege        time,
    megjegyzes  text,
    iv          integer
);
ALTER SEQUENCE tetel_kod_seq OWNED BY tetel.kod;
CREATE INDEX ix_tetel_taska ON tetel (taska);

-- Cliché sets of flexo printing: the print's geometry the flexo parts
-- (tag.tag_klisesetkod) are checked against: product size (mm), lanes,
-- lane gap, labels round the cylinder and the cliché length round it (mm).
CREATE SEQUENCE kliseset_kset_kod_seq;
CREATE TABLE kliseset (
    kset_kod       integer PRIMARY KEY DEFAULT nextval('kliseset_kset_kod_seq'),
    kset_nev       varchar(200),
    kset_x         double precision NOT NULL DEFAULT 0,
    kset_y         double precision NOT NULL DEFAULT 0,
    kset_palya     integer NOT NULL DEFAULT 0,
    kset_palyakoz  double precision NOT NULL DEFAULT 0,
    kset_prod      integer NOT NULL DEFAULT 0,
    kset_klisey    double precision NOT NULL DEFAULT 0
);
ALTER SEQUENCE kliseset_kset_kod_seq OWNED BY kliseset.kset_kod;
CREATE TRIGGER tr_tetel_taska_zar BEFORE INSERT OR UPDATE OF taska ON tetel
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taska', 'taskaszam');

-- Production completion reports (kod: the job bag's szam; taska: the job text).
CREATE SEQUENCE termellog_id_seq;
CREATE TABLE termellog (
    id       integer PRIMARY KEY DEFAULT nextval('termellog_id_seq'),
    kod      integer NOT NULL,
    ido      timestamp DEFAULT current_timestamp,
    dolgozo  varchar(100),
    gep      varchar(100),
    taska    varchar(250)
);
ALTER SEQUENCE termellog_id_seq OWNED BY termellog.id;
CREATE INDEX ix_termellog_kod ON termellog (kod);

-- Worksheet items of a part (tag: the part's kod, 0 when none); operations
-- by kind (kateg 1 make-ready, 2 run) and whether they count paper sheets.
ALTER TABLE tetel ADD COLUMN IF NOT EXISTS tag integer NOT NULL DEFAULT 0;
ALTER TABLE mmuvelet ADD COLUMN IF NOT EXISTS kateg integer NOT NULL DEFAULT 0;
ALTER TABLE mmuvelet ADD COLUMN IF NOT EXISTS papir boolean NOT NULL DEFAULT false;

-- Material batches logged at the machines (tipus 12 paper, 8 PMS, 6 varnish).
CREATE SEQUENCE paletta_kod_seq;
CREATE TABLE paletta (
    kod        integer PRIMARY KEY DEFAULT nextval('paletta_kod_seq'),
    ido        timestamp DEFAULT current_timestamp,
    taskaszam  varchar(30),
    tag        integer,
    gep        integer,
    dolgozo    integer,
    paletta    varchar(100),
    tipus      integer
);
ALTER SEQUENCE paletta_kod_seq OWNED BY paletta.kod;
CREATE INDEX ix_paletta_taskaszam ON paletta (taskaszam);
