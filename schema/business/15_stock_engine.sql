-- Stock engine and stock documents.
SET client_min_messages = warning;

-- Stock vouchers: the heads; taska is the job bag (szam) the voucher is booked on.
CREATE SEQUENCE bizfo_kod_seq;
CREATE TABLE bizfo (
    kod         integer PRIMARY KEY DEFAULT nextval('bizfo_kod_seq'),
    szam        varchar(30),
    datum       timestamp DEFAULT current_timestamp,
    mozgas      integer,
    userkod     integer,
    partner     integer,
    taska       integer,
    ktghely     integer,
    megjegyzes  text,
    szallito    varchar(50),
    bfo_tipus                     integer NOT NULL DEFAULT 0,
    bfo_reszstornozott_bizfo_kod  integer,
    bfo_halmozas_sorrend          integer,
    letrehozva  timestamp DEFAULT clock_timestamp()
);
ALTER SEQUENCE bizfo_kod_seq OWNED BY bizfo.kod;
CREATE INDEX ix_bizfo_taska ON bizfo (taska);
-- Movement kinds: keszletmod is the stock direction (+1 in, -1 out).
CREATE TABLE mozgas (
    kod         integer PRIMARY KEY,
    keszletmod  integer NOT NULL DEFAULT 0,
    nev         varchar(100),
    beszerzes   boolean NOT NULL DEFAULT false,
    mozgaskod   varchar(20)
);
-- Lines of stock vouchers, keyed by the head's kod.
CREATE TABLE bizal (
    kod        integer NOT NULL,
    cikk       integer,
    mennyiseg  double precision NOT NULL DEFAULT 0,
    ertek      double precision NOT NULL DEFAULT 0,
    id         serial PRIMARY KEY,
    hmennyiseg      double precision,
    hertek          double precision,
    hnegamennyiseg  double precision,
    elszamolo_ar    double precision
);
CREATE INDEX ix_bizal_kod ON bizal (kod);
CREATE INDEX ix_bizal_cikk ON bizal (cikk);
CREATE TRIGGER tr_bizfo_taska_zar BEFORE INSERT OR UPDATE OF taska ON bizfo
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taska', 'szam');

-- Material charges (requisitions) of job bags: taska is the job bag (szam),
-- tag the part (0 when none).
CREATE SEQUENCE terhel_kod_seq;
CREATE TABLE terhel (
    kod      integer PRIMARY KEY DEFAULT nextval('terhel_kod_seq'),
    tag      integer NOT NULL DEFAULT 0,
    taska    integer,
    cikk     integer,
    db       numeric(15,3),
    dbok     numeric(15,3),
    allapot  integer NOT NULL DEFAULT 0,
    -- released for production, and when
    trhl_szabaditas   boolean NOT NULL DEFAULT false,
    trhl_szabaddatum  timestamp
);
ALTER SEQUENCE terhel_kod_seq OWNED BY terhel.kod;
CREATE INDEX ix_terhel_taska ON terhel (taska);
CREATE TRIGGER tr_terhel_taska_zar BEFORE INSERT OR UPDATE OF taska ON terhel
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taska', 'szam');

-- Unique identifiers (printed package ids: type 1). One sequence serves
-- every type: nextval never hands a value out twice, whatever the sessions
-- and their rollbacks, and it takes no lock that a session would wait for.
-- The id is the type in two digits and the number in ten.
CREATE SEQUENCE egyedi_azonosito_seq;
CREATE FUNCTION tervix_egyedi_azonosito_kerese(a_tipus integer, a_userkod integer)
RETURNS varchar(50) LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    IF a_tipus IS NULL OR a_tipus < 1 OR a_tipus > 99 THEN
        RAISE EXCEPTION 'Ismeretlen azonosító típus: %', a_tipus;
    END IF;
    RETURN lpad(a_tipus::text, 2, '0') || lpad(nextval('egyedi_azonosito_seq')::text, 10, '0');
END
$$;

-- Work left after a voucher save (re-accumulation, posting), queued in the
-- save's transaction and done later, each item once: kesz marks it done,
-- hiba keeps the last failure of a pending one.
CREATE TABLE keszlet_utomunka (
    kod         serial PRIMARY KEY,
    tipus       varchar(30) NOT NULL,
    bizfo_kod   integer NOT NULL,
    letrehozva  timestamp DEFAULT clock_timestamp(),
    kesz        timestamp,
    hiba        text
);
CREATE INDEX ix_keszlet_utomunka_nyitott ON keszlet_utomunka (kod) WHERE kesz IS NULL;
