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
    info  varchar(200)
);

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
    nev  varchar(100)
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
    kateg   integer NOT NULL DEFAULT 0
);
CREATE SEQUENCE munkalap_szam_seq;
CREATE TABLE munkalap (
    szam     integer PRIMARY KEY DEFAULT nextval('munkalap_szam_seq'),
    datum    date,
    dolgozo  integer,
    aktiv    boolean NOT NULL DEFAULT true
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
    aktiv       boolean NOT NULL DEFAULT true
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
