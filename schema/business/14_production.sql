-- Production scheduling and tooling registers.
SET client_min_messages = warning;

-- Dies (cutting tools) with their state ("Aktív" when usable).
CREATE SEQUENCE stanca_kod_seq;
CREATE TABLE stanca (
    kod         integer PRIMARY KEY DEFAULT nextval('stanca_kod_seq'),
    nev         varchar(200),
    sorszam     varchar(50),
    allapot     varchar(40) NOT NULL DEFAULT 'Aktív',
    -- the die's category (a tervixszotar entry), printed on the job-bag sheets
    stanc_tul_kod integer,
    -- where the tool is kept
    tarolo      varchar(50),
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
    ok          boolean NOT NULL DEFAULT false,
    -- the schedule grid's item: length, text, remark, colour, print type,
    -- impressions, deadline text, sheet size, workers and the states of
    -- the part; vege and x_mod_date are kept by tr_termel_vege
    hossza_perc  integer NOT NULL DEFAULT 0,
    vege         timestamp,
    taska_info   varchar(100),
    hints        varchar(150),
    szin         integer NOT NULL DEFAULT 16777215,
    gepindul     boolean NOT NULL DEFAULT false,
    fixelem      boolean NOT NULL DEFAULT false,
    nyomastipus  integer NOT NULL DEFAULT 0,
    fordulat     integer NOT NULL DEFAULT 0,
    hatarido     varchar(25),
    papirx       integer NOT NULL DEFAULT 0,
    papiry       integer NOT NULL DEFAULT 0,
    ter_ember    integer NOT NULL DEFAULT 0,
    pallapot     integer,
    lallapot     integer,
    x_mod_date   timestamp
);
ALTER SEQUENCE termel_kod_seq OWNED BY termel.kod;
CREATE INDEX ix_termel_tag ON termel (tag);
CREATE INDEX ix_termel_taska ON termel (taska);
CREATE INDEX ix_termel_gep_idopont ON termel (gep, idopont);
CREATE INDEX ix_termel_gep_mod ON termel (gep, x_mod_date);

-- The machines of the production schedule.
CREATE TABLE program (
    kod   integer PRIMARY KEY,
    nev   varchar(100),
    info  varchar(200),
    -- a printing machine, and the site it stands at
    nyomdagep  boolean NOT NULL DEFAULT false,
    hely       varchar(50)
);
-- the machines' order in lists
ALTER TABLE program ADD COLUMN IF NOT EXISTS prior integer NOT NULL DEFAULT 0;

-- Shifts of a schedule machine: start, duration and the days they work.
CREATE TABLE muszak (
    gep        integer NOT NULL,
    szam       integer NOT NULL,
    kezd       time,
    tart       time,
    hetkoznap  boolean NOT NULL DEFAULT true,
    szombat    boolean NOT NULL DEFAULT false,
    vasarnap   boolean NOT NULL DEFAULT false,
    PRIMARY KEY (gep, szam)
);

-- Worksheets: workers, machines with their cost centres, operations with
-- their rate and hourly rate, worksheet heads and the entries booked on job bags.
CREATE TABLE dolgozo (
    kod  integer PRIMARY KEY,
    nev  varchar(100)
);
CREATE TABLE ktghely (
    kod  integer PRIMARY KEY,
    nev  varchar(100),
    -- colour (RGB), operation group, breaks in minutes (basic; after 9
    -- hours of work) and the manager group (csoport)
    szin                integer,
    muvelet             integer,
    alapszunet          integer,
    tuloraszunet        integer,
    ktghely_csoportkod  integer
);
CREATE TABLE mgep (
    kod      integer PRIMARY KEY,
    nev      varchar(100),
    ktghely  integer,
    program  integer
);
CREATE TABLE mmuvelet (
    kod     integer PRIMARY KEY,
    nev     varchar(100),
    norma   numeric(15,2),
    oradij  numeric(15,2),
    -- operation group: 1 prepress, 2 printing, other finishing
    muvelet integer NOT NULL DEFAULT 0,
    -- material cost per unit produced
    anyag   numeric(15,4) NOT NULL DEFAULT 0,
    -- the schedule grid's title category while the operation runs
    kateg   integer NOT NULL DEFAULT 0,
    -- the operation is booked on a job bag
    taska   boolean NOT NULL DEFAULT false
);
CREATE SEQUENCE munkalap_szam_seq;
CREATE TABLE munkalap (
    szam     integer PRIMARY KEY DEFAULT nextval('munkalap_szam_seq'),
    datum    date,
    dolgozo  integer,
    aktiv    boolean NOT NULL DEFAULT true,
    -- reviewed, approved (by whom, when) and the sheet's minutes in all
    ok          boolean NOT NULL DEFAULT false,
    jovahagyta  integer,
    jovahagyva  timestamp,
    ora         numeric(15,2)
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
    iv          integer,
    aktiv       boolean NOT NULL DEFAULT true,
    -- when recorded, the counter readings, form and turns, the hourly rate
    rogzitve    timestamp,
    oraallas    numeric(15,2),
    forma       varchar(50),
    fordulat    integer,
    ft          numeric(15,2),
    oradij      numeric(15,2),
    szamlalo    numeric(15,2)
);
ALTER SEQUENCE tetel_kod_seq OWNED BY tetel.kod;
CREATE INDEX ix_tetel_taska ON tetel (taska);

-- Cliché sets of flexo printing: a customer's set for a flexo machine type
-- and colour profile with the print's geometry the flexo parts
-- (tag.tag_klisesetkod) are checked against: cliché size and the teeth of
-- the cylinder, product size (mm), lanes, lane gap, products round the
-- cylinder, plate and base thickness. kset_allapot: 0 new or copied, 10
-- ordered, 99 deleted (kset_x_aktiv false).
CREATE SEQUENCE kliseset_kset_kod_seq;
CREATE TABLE kliseset (
    kset_kod             integer PRIMARY KEY DEFAULT nextval('kliseset_kset_kod_seq'),
    kset_azonosito       varchar(100),
    kset_nev             varchar(200),
    kset_partner         integer NOT NULL DEFAULT 0,
    kset_geptipus        integer NOT NULL DEFAULT 0,
    kset_icckod          integer NOT NULL DEFAULT 0,
    kset_allapot         integer NOT NULL DEFAULT 0,
    kset_klisex          double precision NOT NULL DEFAULT 0,
    kset_klisey          double precision NOT NULL DEFAULT 0,
    kset_fog             integer NOT NULL DEFAULT 0,
    kset_x               double precision NOT NULL DEFAULT 0,
    kset_y               double precision NOT NULL DEFAULT 0,
    kset_palya           integer NOT NULL DEFAULT 0,
    kset_palyakoz        double precision NOT NULL DEFAULT 0,
    kset_prod            integer NOT NULL DEFAULT 0,
    kset_tekmod          varchar(2),
    kset_fotojel         varchar(2),
    kset_klisevastagsag  double precision NOT NULL DEFAULT 0,
    kset_ragvastagsag    double precision NOT NULL DEFAULT 0,
    kset_racs            varchar(50),
    kset_memo            text,
    kset_templatenev     varchar(200),
    kset_grafikaszam     varchar(100),
    kset_tarolasihely    varchar(200),
    kset_x_aktiv         boolean NOT NULL DEFAULT true,
    kset_x_ins_user      integer,
    kset_x_ins_date      timestamp DEFAULT current_timestamp,
    kset_x_del_user      integer,
    kset_x_del_date      timestamp
);
ALTER SEQUENCE kliseset_kset_kod_seq OWNED BY kliseset.kset_kod;
CREATE INDEX ix_kliseset_partner ON kliseset (kset_partner);

-- The clichés of a set. An imported cliché (klis_masikset) only refers to
-- the cliché klis_masikkod of another set. A new set's clichés are written
-- in the transaction that posts the set, hence the deferred reference.
CREATE SEQUENCE klise_klis_kod_seq;
CREATE TABLE klise (
    klis_kod          integer PRIMARY KEY DEFAULT nextval('klise_klis_kod_seq'),
    klis_klisesetkod  integer NOT NULL REFERENCES kliseset (kset_kod) DEFERRABLE INITIALLY DEFERRED,
    klis_nev          varchar(200),
    klis_megjegyzes   text,
    klis_x            double precision NOT NULL DEFAULT 0,
    klis_y            double precision NOT NULL DEFAULT 0,
    klis_racs         varchar(50),
    klis_fotojeles    boolean NOT NULL DEFAULT false,
    klis_masikset     boolean NOT NULL DEFAULT false,
    klis_masikkod     integer NOT NULL DEFAULT 0,
    klis_felepitmeny  double precision NOT NULL DEFAULT 0,
    klis_torzitas     double precision NOT NULL DEFAULT 0,
    klis_x_aktiv      boolean NOT NULL DEFAULT true,
    klis_x_ins_user   integer,
    klis_x_ins_date   timestamp DEFAULT current_timestamp,
    klis_x_del_user   integer,
    klis_x_del_date   timestamp
);
ALTER SEQUENCE klise_klis_kod_seq OWNED BY klise.klis_kod;
CREATE INDEX ix_klise_klisesetkod ON klise (klis_klisesetkod);
CREATE INDEX ix_klise_masikkod ON klise (klis_masikkod);

-- Colour profiles of the flexo machine types.
CREATE SEQUENCE iccprofil_icc_kod_seq;
CREATE TABLE iccprofil (
    icc_kod      integer PRIMARY KEY DEFAULT nextval('iccprofil_icc_kod_seq'),
    icc_nev      varchar(200),
    icc_gepkod   integer NOT NULL DEFAULT 0,
    icc_memo     text,
    icc_kelt     date,
    icc_x_aktiv  boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE iccprofil_icc_kod_seq OWNED BY iccprofil.icc_kod;

-- The live clichés as shown: the effective values (an imported cliché's are
-- those of the cliché it refers to), the set of that cliché, whether
-- another set imports this one, and the set's values beside them (none
-- yet for the clichés of a new set not posted).
CREATE VIEW v_klise AS
SELECT k.*,
       CASE WHEN k.klis_masikset THEN m.klis_nev ELSE k.klis_nev END AS nev,
       CASE WHEN k.klis_masikset THEN m.klis_megjegyzes ELSE k.klis_megjegyzes END AS megjegyzes,
       CASE WHEN k.klis_masikset THEN m.klis_x ELSE k.klis_x END AS x,
       CASE WHEN k.klis_masikset THEN m.klis_y ELSE k.klis_y END AS y,
       CASE WHEN k.klis_masikset THEN m.klis_racs ELSE k.klis_racs END AS racs,
       CASE WHEN k.klis_masikset THEN m.klis_felepitmeny ELSE k.klis_felepitmeny END AS felepitmeny,
       CASE WHEN k.klis_masikset THEN m.klis_torzitas ELSE k.klis_torzitas END AS torzitas,
       CASE WHEN k.klis_masikset THEN m.klis_klisesetkod END AS masiksetkod,
       EXISTS (SELECT 1 FROM klise i JOIN kliseset s ON s.kset_kod = i.klis_klisesetkod AND s.kset_x_aktiv
                WHERE i.klis_masikset AND i.klis_x_aktiv AND i.klis_masikkod = k.klis_kod) AS masholvan,
       s.kset_racs, s.kset_x, s.kset_y,
       s.kset_klisevastagsag + s.kset_ragvastagsag AS kset_felepitmeny,
       CASE WHEN s.kset_klisey > 0 THEN
           trunc(((s.kset_klisey - (s.kset_klisevastagsag - s.kset_ragvastagsag) * 2 * pi()) / s.kset_klisey * 1000)
                 + 0.01)::numeric / 1000 END AS kset_torzitas
  FROM klise k
  LEFT JOIN kliseset s ON s.kset_kod = k.klis_klisesetkod
  LEFT JOIN klise m ON m.klis_kod = k.klis_masikkod AND k.klis_masikset
 WHERE k.klis_x_aktiv;

-- Registered order letters of cliché sets; the letter itself is stored in
-- tervixlevel under type 'kliserendeles' and klrend_kod.
CREATE SEQUENCE kliserendeles_klrend_kod_seq;
CREATE TABLE kliserendeles (
    klrend_kod          integer PRIMARY KEY DEFAULT nextval('kliserendeles_klrend_kod_seq'),
    klrend_klisesetkod  integer NOT NULL,
    klrend_partner      integer,
    klrend_nev          integer,
    klrend_sablonkod    integer,
    klrend_targy        varchar(250),
    klrend_cim          varchar(250),
    klrend_hatarido     timestamp,
    klrend_megszolitas  varchar(200),
    klrend_udv          varchar(200),
    klrend_email        varchar(250),
    klrend_fej          text,
    klrend_vege         text,
    klrend_memo         text,
    klrend_mellekletek  text,
    klrend_arajanlat    boolean NOT NULL DEFAULT false,
    klrend_softpoof     boolean NOT NULL DEFAULT false,
    klrend_poof         boolean NOT NULL DEFAULT false,
    klrend_grafikaiterv boolean NOT NULL DEFAULT false,
    klrend_vonalkod     boolean NOT NULL DEFAULT false,
    klrend_x_ins_user   integer,
    klrend_x_ins_date   timestamp DEFAULT current_timestamp,
    klrend_x_aktiv      boolean NOT NULL DEFAULT true,
    klrend_x_del_user   integer,
    klrend_x_del_date   timestamp
);
ALTER SEQUENCE kliserendeles_klrend_kod_seq OWNED BY kliserendeles.klrend_kod;
CREATE INDEX ix_kliserendeles_set ON kliserendeles (klrend_klisesetkod);
CREATE TRIGGER tr_tetel_taska_zar BEFORE INSERT OR UPDATE OF taska ON tetel
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taska', 'taskaszam');

-- Maintenance sheets of costing machines (state below 30 while open).
CREATE SEQUENCE tmk_lap_kod_seq;
CREATE TABLE tmk_lap (
    kod      integer PRIMARY KEY DEFAULT nextval('tmk_lap_kod_seq'),
    gep      integer,
    allapot  integer NOT NULL DEFAULT 0,
    tipus    integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE tmk_lap_kod_seq OWNED BY tmk_lap.kod;

-- A schedule row's end (start + length - 1 ms) and its change stamp. The
-- stamp is the clock at the write, not the transaction's start, so that a
-- reader's overlap margin covers a transaction that commits late.
CREATE FUNCTION termel_vege_stamp() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.vege := NEW.idopont + make_interval(mins => greatest(NEW.hossza_perc, 0))
                - interval '1 millisecond';
    NEW.x_mod_date := clock_timestamp()::timestamp;
    RETURN NEW;
END $$;
CREATE TRIGGER tr_termel_vege BEFORE INSERT OR UPDATE ON termel
    FOR EACH ROW EXECUTE FUNCTION termel_vege_stamp();

-- Makes room on a machine for the listed items (their total length) from
-- p_kezd: the active items of the machine that start in the room, and
-- those they run into, are shifted down one behind the other. -2 and
-- nothing moved when a fixed item would have to move; otherwise the number
-- of items moved.
CREATE FUNCTION termelesi_elemek_mozgatasa(p_kodok integer[], p_gep integer, p_kezd timestamp,
                                           p_perc integer) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    r         record;
    v_kurzor  timestamp := p_kezd + make_interval(mins => greatest(p_perc, 0));
    v_kodok   integer[] := '{}';
    v_kezdok  timestamp[] := '{}';
    i         integer;
BEGIN
    FOR r IN SELECT kod, idopont, hossza_perc, fixelem FROM termel
             WHERE x_aktiv AND gep = p_gep AND idopont >= p_kezd
               AND NOT (kod = ANY (coalesce(p_kodok, '{}')))
             ORDER BY idopont, kod
    LOOP
        EXIT WHEN r.idopont >= v_kurzor;
        IF r.fixelem THEN
            RETURN -2;
        END IF;
        v_kodok := v_kodok || r.kod;
        v_kezdok := v_kezdok || v_kurzor;
        v_kurzor := v_kurzor + make_interval(mins => greatest(r.hossza_perc, 0));
    END LOOP;
    FOR i IN 1 .. coalesce(array_length(v_kodok, 1), 0) LOOP
        UPDATE termel SET idopont = v_kezdok[i] WHERE kod = v_kodok[i];
    END LOOP;
    RETURN coalesce(array_length(v_kodok, 1), 0);
END $$;

-- Puts the chain of the first listed item behind it on the machine, one
-- after the other in the order given. The number of items placed.
CREATE FUNCTION termelesi_elemek_berakasa(p_kodok integer[], p_gep integer, p_kezd timestamp)
    RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    v_kurzor  timestamp;
    v_hossz   integer;
    i         integer;
BEGIN
    IF coalesce(array_length(p_kodok, 1), 0) < 2 THEN
        RETURN 0;
    END IF;
    SELECT greatest(hossza_perc, 0) INTO v_hossz FROM termel WHERE kod = p_kodok[1];
    v_kurzor := p_kezd + make_interval(mins => coalesce(v_hossz, 0));
    FOR i IN 2 .. array_length(p_kodok, 1) LOOP
        UPDATE termel SET idopont = v_kurzor, gep = p_gep WHERE kod = p_kodok[i]
            RETURNING greatest(hossza_perc, 0) INTO v_hossz;
        v_kurzor := v_kurzor + make_interval(mins => coalesce(v_hossz, 0));
    END LOOP;
    RETURN array_length(p_kodok, 1) - 1;
END $$;

-- Press events reported by the Heidelberg presses' data collector (outside
-- the system, which only reads them), the presses' machine codes and the
-- kinds of their events (1 make-ready, 2 printing, 3 to 5 others).
CREATE TABLE heidilog (
    id                      integer PRIMARY KEY,
    idopont                 timestamp,
    personalid              varchar(50),
    deviceid                varchar(50),
    eventid                 varchar(50),
    jobid                   varchar(50),
    part_sheetname          varchar(50),
    side                    varchar(10),
    speed                   integer,
    productioncounter       integer,
    waste                   integer,
    totalproductioncounter  bigint,
    legacyeventid           varchar(50)
);
CREATE INDEX ix_heidilog_jobid ON heidilog (jobid);
CREATE INDEX ix_heidilog_deviceid_idopont ON heidilog (deviceid, idopont);
CREATE TABLE heidi_gep (
    deviceid  varchar(50) PRIMARY KEY,
    gepkod    integer
);
CREATE TABLE heidi_muvelet (
    deviceid       varchar(50),
    eventid        varchar(50),
    legacyeventid  varchar(50),
    tipus          integer
);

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

-- Die-cutting tools: the register's further columns. allapot holds the
-- state text ("Új", "Megrendelve", "Aktív" ...), x_aktiv false when deleted.
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS leiras text;
-- height of box tools (mm)
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS z double precision NOT NULL DEFAULT 0;
-- the job bag the tool was first made for, and its customer
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS taskaszam varchar(30);
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS partner integer;
-- tool type (stanctip.kod) and category (tervixszotar "stanckateg")
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS tipus integer NOT NULL DEFAULT 0;
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS stanc_tul_kod integer;
-- arrival of an ordered tool
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS hatarido timestamp DEFAULT current_timestamp;
-- scrapping: days after the last use, the earliest date, ask the customer
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS selejtnap integer NOT NULL DEFAULT 0;
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS selejtdatum date;
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS megkerdezni boolean NOT NULL DEFAULT false;
-- remarks (also the remark of an order letter)
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS memo text;
-- who created it and when
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS userkod integer;
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS rogzitve timestamp DEFAULT current_timestamp;
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS x_aktiv boolean NOT NULL DEFAULT true;
-- magnetic plate size across the cylinder (mm)
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS sta_lemezx double precision NOT NULL DEFAULT 0;
-- material-preparation state, written by the preparation workflow
ALTER TABLE stanca ADD COLUMN IF NOT EXISTS bekeszitallapot integer NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS ix_stanca_kateg ON stanca (stanc_tul_kod, kod);

-- Tool types of a category.
CREATE TABLE stanctip (
    kod            serial PRIMARY KEY,
    nev            varchar(25),
    stanc_tul_kod  integer
);

-- Accessories of a tool (type: tervixszotar "stanctartozektipus").
CREATE TABLE stanctartozek (
    id                 serial PRIMARY KEY,
    stanckod           integer NOT NULL,
    stanctarozektipus  integer,
    hely               varchar(100),
    megjegyzes         text,
    azonosito          varchar(100),
    rogzitette         varchar(100)
);
CREATE INDEX ix_stanctartozek_stanckod ON stanctartozek (stanckod);

-- Tool log: rows are only added.
CREATE TABLE stanclog (
    id       serial PRIMARY KEY,
    kod      integer NOT NULL,
    userkod  integer,
    esemeny  text,
    ido      timestamp DEFAULT clock_timestamp()
);
CREATE INDEX ix_stanclog_kod ON stanclog (kod, ido);

-- Properties of a tool category, in list order; val_ertekek is the choice
-- list (one value a line, empty: free text).
CREATE TABLE stanc_tul (
    kod                serial PRIMARY KEY,
    szerszamkateg_kod  integer NOT NULL,
    nev                varchar(200),
    sorrend            integer NOT NULL DEFAULT 1,
    aktiv              boolean NOT NULL DEFAULT true,
    levelre            boolean NOT NULL DEFAULT false,
    taskara            boolean NOT NULL DEFAULT false,
    val_ertekek        text,
    modositva          timestamp
);
CREATE INDEX ix_stanc_tul_kateg ON stanc_tul (szerszamkateg_kod, sorrend);

-- Property values of a tool.
CREATE TABLE stanc_ertek (
    kod                 serial PRIMARY KEY,
    stanc_szerszam_kod  integer NOT NULL,
    stanc_tul_kod       integer NOT NULL,
    ertek               varchar(250),
    modositva           timestamp
);
CREATE INDEX ix_stanc_ertek_szerszam ON stanc_ertek (stanc_szerszam_kod);
CREATE INDEX ix_stanc_ertek_tul ON stanc_ertek (stanc_tul_kod);

-- Schedule machines (program.kod) that work with a tool category.
CREATE TABLE stanckateggep (
    id          serial PRIMARY KEY,
    stanckateg  integer NOT NULL,
    proggep     integer NOT NULL
);

-- Registered order letters of a tool (the rendered letter is stored in
-- tervixlevel under type "stancrendeles"); str_x_aktiv false when deleted.
CREATE TABLE stancrendeles (
    kod             serial PRIMARY KEY,
    stanckod        integer NOT NULL,
    partner         integer,
    nev             integer,
    userkod         integer,
    sablonkod       integer,
    targy           varchar(250),
    cim             varchar(250),
    taskaszam       varchar(25),
    hatarido        timestamp,
    megszolitas     varchar(200),
    udv             varchar(200),
    email           varchar(250),
    fej             text,
    vege            text,
    memo            text,
    mellekletek     text,
    -- HTML rows of the tool's data (letters of the older form only)
    parameterek     text,
    rogzitve        timestamp DEFAULT current_timestamp,
    str_x_aktiv     boolean NOT NULL DEFAULT true,
    str_x_del_user  integer,
    str_x_del_date  timestamp
);
CREATE INDEX ix_stancrendeles_stanckod ON stancrendeles (stanckod);

-- Shapes: the picture as loaded, its 128-pixel silhouette and the creator;
-- new shapes take their code from the sequence.
CREATE SEQUENCE alak_kod_seq START 1000;
ALTER TABLE alak ALTER COLUMN kod SET DEFAULT nextval('alak_kod_seq');
ALTER TABLE alak ADD COLUMN IF NOT EXISTS kep bytea;
ALTER TABLE alak ADD COLUMN IF NOT EXISTS kep128 bytea;
ALTER TABLE alak ADD COLUMN IF NOT EXISTS x_ins_user integer;
