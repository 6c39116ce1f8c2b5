-- Stock engine and stock documents.
SET client_min_messages = warning;

-- Stock quantities and values rounded to four decimals: ties to the even
-- neighbour on the value scaled by 10 000, as the client's rounding does
-- (round of double precision is half-even; round of numeric is not).
CREATE FUNCTION tervix_r4(x double precision) RETURNS double precision
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$ SELECT round(x * 10000::double precision) / 10000::double precision $$;

-- Movement kinds: keszletmod is the stock direction (+1 in, -1 out, 0 none),
-- jel the prefix and sorszam the next serial of the voucher numbers; taska,
-- partner and ktghely say whether a voucher needs a job bag, a partner or a
-- cost centre.
CREATE TABLE mozgas (
    kod         integer PRIMARY KEY,
    keszletmod  integer NOT NULL DEFAULT 0,
    nev         varchar(100),
    beszerzes   boolean NOT NULL DEFAULT false,
    jel         varchar(10) NOT NULL DEFAULT '',
    sorszam     integer NOT NULL DEFAULT 1,
    taska       boolean NOT NULL DEFAULT false,
    partner     boolean NOT NULL DEFAULT false,
    ktghely     boolean NOT NULL DEFAULT false,
    -- archive the external id of the packages this movement uses up
    mzg_kulso_azo_archivalasa  boolean NOT NULL DEFAULT false,
    -- internal movement and its counter movement
    belso                 boolean NOT NULL DEFAULT false,
    mzg_belso_ellentetes  integer,
    -- target warehouse kind: 0 any, 1 internal, 2 external
    cel_raktar_tipus      integer NOT NULL DEFAULT 0,
    -- movement code of the posting files
    mozgaskod             varchar(20),
    -- forbidden for new vouchers; a scrapping movement (its vouchers name a
    -- protocol number in the remark)
    tiltott               boolean NOT NULL DEFAULT false,
    selejt_megsemm_tipus  boolean NOT NULL DEFAULT false
);

-- Stock vouchers: the heads; taska is the job bag (szam) the voucher is
-- booked on. bfo_tipus: 0 normal, 1 reversed, 2 reversal.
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
    egyeb_megjegyzes  text,
    szallito    varchar(50),
    szamla      varchar(50),
    leltar_kod  integer,
    mod_usernev   varchar(50),
    mod_dolg_kod  integer,
    -- work sheet, its line and the machine of vouchers booked from production
    munkalap_szam  integer,
    tetel_id       integer,
    mgep_kod       integer,
    bfo_tipus                     integer NOT NULL DEFAULT 0,
    bfo_hivatkozott_bizfo_kod     integer,
    bfo_reszstornozott_bizfo_kod  integer,
    bfo_halmozas_sorrend          integer,
    -- the job bag an issue was first booked on (roll-label installations)
    eredeti_taska_kod  integer,
    -- customer-variant vouchers: a reversal, and a voucher of packages with
    -- location codes (cikk_egyseg)
    storno        boolean NOT NULL DEFAULT false,
    tipus_egyseg  boolean NOT NULL DEFAULT false,
    letrehozva  timestamp DEFAULT clock_timestamp(),
    rogzitve    timestamp DEFAULT clock_timestamp()
);
ALTER SEQUENCE bizfo_kod_seq OWNED BY bizfo.kod;
CREATE INDEX ix_bizfo_taska ON bizfo (taska);
CREATE INDEX ix_bizfo_mozgas ON bizfo (mozgas);
CREATE INDEX ix_bizfo_szam ON bizfo (szam);
CREATE TRIGGER tr_bizfo_taska_zar BEFORE INSERT OR UPDATE OF taska ON bizfo
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taska', 'szam');

-- Lines of stock vouchers (one per article and unit price), keyed by the
-- head's kod; ertek is the unit price. hmennyiseg, hertek and
-- hnegamennyiseg are the running figures of the stock valuation.
CREATE TABLE bizal (
    kod        integer NOT NULL,
    cikk       integer,
    mennyiseg  double precision NOT NULL DEFAULT 0,
    ertek      double precision NOT NULL DEFAULT 0,
    id         serial PRIMARY KEY,
    rendeles   integer NOT NULL DEFAULT 0,
    terhel_kod integer,
    hmennyiseg      double precision,
    hertek          double precision,
    hnegamennyiseg  double precision,
    elszamolo_ar    double precision,
    -- unit, location and serial range of the customer-variant vouchers
    egyseg_kod   integer,
    lokacio_kod  integer,
    sorsz_tol    bigint,
    sorsz_ig     bigint,
    megjegyzes   text,
    dodez_elszamolando_osszar  double precision NOT NULL DEFAULT 0,
    -- how many line packages the line has and their quantity, kept by the
    -- triggers of bizal_csomag below
    csomag_db     integer NOT NULL DEFAULT 0,
    csomag_menny  double precision NOT NULL DEFAULT 0
)
-- Half of each page free: the accumulation rewrites the unindexed running
-- figures (hmennyiseg, hertek, hnegamennyiseg, elszamolo_ar) of every line
-- of an article, and a new row version that fits its page is a HOT update,
-- with no new index entries.
WITH (fillfactor = 50);
CREATE INDEX ix_bizal_kod ON bizal (kod);
-- The self-check sums an article's lines and their packages from this index alone.
CREATE INDEX ix_bizal_cikk ON bizal (cikk) INCLUDE (id, mennyiseg, csomag_db, csomag_menny);
CREATE INDEX ix_bizal_terhel_kod ON bizal (terhel_kod);

-- Stock packages: a reel, a pallet or a batch of one article. State codes
-- and package types are the client's constants; csomag_azonosito is the
-- printed id (upper case), kulso_azo the supplier's barcode.
CREATE SEQUENCE cikk_csomag_kod_seq;
CREATE TABLE cikk_csomag (
    kod                integer PRIMARY KEY DEFAULT nextval('cikk_csomag_kod_seq'),
    cikk_kod           integer NOT NULL,
    allapot            integer NOT NULL DEFAULT 1,
    mennyiseg          double precision NOT NULL DEFAULT 0,
    eredeti_mennyiseg  double precision NOT NULL DEFAULT 0,
    egysegar           double precision NOT NULL DEFAULT 0,
    csomag_azonosito   varchar(50),
    kulso_azo          varchar(50),
    csk_kod            varchar(30),
    megbontott         boolean NOT NULL DEFAULT false,
    mgep_kod           integer,
    mgep_melyik_ag     integer NOT NULL DEFAULT 0,
    letrehozva         timestamp DEFAULT clock_timestamp(),
    modositva          timestamp,
    mrraktar_kod       integer,
    helykod            varchar(100),
    raklap_suly        double precision,
    raklap_x           double precision,
    raklap_y           double precision,
    raklap_z           double precision,
    rendal_pkod        integer,
    besz_biz_tetel_id  integer,
    szallitoszam       varchar(50),
    szamitott_foglalas double precision NOT NULL DEFAULT 0,
    selejtezes_indoka  text,
    selejt_megkotes    text,
    sorsz_tol          bigint NOT NULL DEFAULT 0,
    sorsz_ig           bigint NOT NULL DEFAULT 0,
    blokkolt           boolean NOT NULL DEFAULT false,
    foglalt_taskak     text,
    szulo_csomag_kod   integer,
    egyesitett         boolean NOT NULL DEFAULT false,
    egyesitett_csomag_kod  integer,
    megjegyzesek       text,
    letrehozta         integer,
    modositotta        integer,
    mod_usernev        varchar(50),
    mod_dolg_kod       integer,
    lejarat_datuma     date,
    import_info        text,
    selejtezes_idopontja      timestamp,
    selejtezes_taska_kod      integer,
    selejtezes_mgep_kod       integer,
    selejtezes_dolgozo_kod    integer,
    selejtezes_munkalap_szam  integer,
    reklamacio_oka        text,
    reklamacio_idopontja  timestamp,
    hiba_idopontja        timestamp,
    reklamacio_memo       text
);
ALTER SEQUENCE cikk_csomag_kod_seq OWNED BY cikk_csomag.kod;
-- The self-check sums an article's usable packages from this index alone.
CREATE INDEX ix_cikk_csomag_cikk_kod ON cikk_csomag (cikk_kod, allapot) INCLUDE (mennyiseg);
CREATE INDEX ix_cikk_csomag_azonosito ON cikk_csomag (csomag_azonosito);
CREATE INDEX ix_cikk_csomag_kulso_azo ON cikk_csomag (kulso_azo);
CREATE INDEX ix_cikk_csomag_rendal_pkod ON cikk_csomag (rendal_pkod);
CREATE INDEX ix_cikk_csomag_besz_biz_tetel_id ON cikk_csomag (besz_biz_tetel_id);

-- Package log: a snapshot of the package row after each operation. Every
-- column of cikk_csomag but its key, under the same name and type (a test
-- holds the two tables together), then the log's own columns.
CREATE SEQUENCE cikk_csomag_naplo_kod_seq;
CREATE TABLE cikk_csomag_naplo (
    kod                integer PRIMARY KEY DEFAULT nextval('cikk_csomag_naplo_kod_seq'),
    cikk_kod           integer,
    allapot            integer,
    mennyiseg          double precision,
    eredeti_mennyiseg  double precision,
    egysegar           double precision,
    csomag_azonosito   varchar(50),
    kulso_azo          varchar(50),
    csk_kod            varchar(30),
    megbontott         boolean,
    mgep_kod           integer,
    mgep_melyik_ag     integer,
    letrehozva         timestamp,
    modositva          timestamp,
    mrraktar_kod       integer,
    helykod            varchar(100),
    raklap_suly        double precision,
    raklap_x           double precision,
    raklap_y           double precision,
    raklap_z           double precision,
    rendal_pkod        integer,
    besz_biz_tetel_id  integer,
    szallitoszam       varchar(50),
    szamitott_foglalas double precision,
    selejtezes_indoka  text,
    selejt_megkotes    text,
    sorsz_tol          bigint,
    sorsz_ig           bigint,
    blokkolt           boolean,
    foglalt_taskak     text,
    szulo_csomag_kod   integer,
    egyesitett         boolean,
    egyesitett_csomag_kod  integer,
    megjegyzesek       text,
    letrehozta         integer,
    modositotta        integer,
    mod_usernev        varchar(50),
    mod_dolg_kod       integer,
    lejarat_datuma     date,
    import_info        text,
    selejtezes_idopontja      timestamp,
    selejtezes_taska_kod      integer,
    selejtezes_mgep_kod       integer,
    selejtezes_dolgozo_kod    integer,
    selejtezes_munkalap_szam  integer,
    reklamacio_oka        text,
    reklamacio_idopontja  timestamp,
    hiba_idopontja        timestamp,
    reklamacio_memo       text,
    naplo_rekord_beszurva     timestamp NOT NULL DEFAULT clock_timestamp(),
    naplo_eredeti_rekord_id   integer NOT NULL,
    naplo_muvelet_kod         integer NOT NULL,
    naplo_bizonylat_tetel_id  integer NOT NULL DEFAULT 0,
    naplo_user_kod            integer,
    naplo_app_nev             varchar(100)
);
ALTER SEQUENCE cikk_csomag_naplo_kod_seq OWNED BY cikk_csomag_naplo.kod;
CREATE INDEX ix_cikk_csomag_naplo_eredeti ON cikk_csomag_naplo (naplo_eredeti_rekord_id);
CREATE INDEX ix_cikk_csomag_naplo_tetel ON cikk_csomag_naplo (naplo_bizonylat_tetel_id);

-- Voucher line packages: how much of one package a voucher line moved.
CREATE SEQUENCE bizal_csomag_kod_seq;
CREATE TABLE bizal_csomag (
    kod         integer PRIMARY KEY DEFAULT nextval('bizal_csomag_kod_seq'),
    bizal_id    integer NOT NULL,
    csomag_kod  integer NOT NULL,
    mennyiseg   double precision NOT NULL DEFAULT 0,
    ertek       double precision NOT NULL DEFAULT 0,
    -- the package's quantity after the voucher
    csomag_akt_menny  double precision,
    taskacikk_kod     integer,
    -- the serial range a customer-variant line moved
    sorsz_tol         bigint,
    sorsz_ig          bigint
);
ALTER SEQUENCE bizal_csomag_kod_seq OWNED BY bizal_csomag.kod;
CREATE INDEX ix_bizal_csomag_bizal_id ON bizal_csomag (bizal_id);
CREATE INDEX ix_bizal_csomag_csomag_kod ON bizal_csomag (csomag_kod);

-- bizal.csomag_db and csomag_menny follow the line packages: each statement
-- on bizal_csomag adds what it wrote to its lines and takes off what it
-- removed, in one update; a new line takes the packages already written for
-- its id, and a statement that writes the two columns directly leaves every
-- line with its packages' figures.
CREATE FUNCTION bizal_csomag_osszeg() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'TRUNCATE' THEN
        UPDATE bizal SET csomag_db = 0, csomag_menny = 0 WHERE csomag_db <> 0 OR csomag_menny <> 0;
    ELSIF TG_OP = 'INSERT' THEN
        UPDATE bizal b SET csomag_db = b.csomag_db + v.db, csomag_menny = b.csomag_menny + v.menny
          FROM (SELECT bizal_id, count(*) AS db, sum(mennyiseg) AS menny FROM uj GROUP BY bizal_id) v
         WHERE b.id = v.bizal_id;
    ELSIF TG_OP = 'DELETE' THEN
        UPDATE bizal b SET csomag_db = b.csomag_db - v.db, csomag_menny = b.csomag_menny - v.menny
          FROM (SELECT bizal_id, count(*) AS db, sum(mennyiseg) AS menny FROM regi GROUP BY bizal_id) v
         WHERE b.id = v.bizal_id;
    ELSE
        UPDATE bizal b SET csomag_db = b.csomag_db + v.db, csomag_menny = b.csomag_menny + v.menny
          FROM (SELECT bizal_id, sum(db) AS db, sum(menny) AS menny
                  FROM (SELECT bizal_id, 1 AS db, mennyiseg AS menny FROM uj
                        UNION ALL SELECT bizal_id, -1, -mennyiseg FROM regi) d
                 GROUP BY bizal_id) v
         WHERE b.id = v.bizal_id AND (v.db <> 0 OR v.menny <> 0);
    END IF;
    RETURN NULL;
END
$$;
CREATE TRIGGER tr_bizal_csomag_osszeg_ins AFTER INSERT ON bizal_csomag
    REFERENCING NEW TABLE AS uj FOR EACH STATEMENT EXECUTE FUNCTION bizal_csomag_osszeg();
CREATE TRIGGER tr_bizal_csomag_osszeg_del AFTER DELETE ON bizal_csomag
    REFERENCING OLD TABLE AS regi FOR EACH STATEMENT EXECUTE FUNCTION bizal_csomag_osszeg();
CREATE TRIGGER tr_bizal_csomag_osszeg_upd AFTER UPDATE ON bizal_csomag
    REFERENCING OLD TABLE AS regi NEW TABLE AS uj FOR EACH STATEMENT EXECUTE FUNCTION bizal_csomag_osszeg();
CREATE TRIGGER tr_bizal_csomag_osszeg_trunc AFTER TRUNCATE ON bizal_csomag
    FOR EACH STATEMENT EXECUTE FUNCTION bizal_csomag_osszeg();

CREATE FUNCTION bizal_csomag_osszeg_sor() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        UPDATE bizal b SET csomag_db = v.db, csomag_menny = v.menny
          FROM (SELECT u.id, count(c.kod) AS db, coalesce(sum(c.mennyiseg), 0) AS menny
                  FROM uj u LEFT JOIN bizal_csomag c ON c.bizal_id = u.id GROUP BY u.id) v
         WHERE b.id = v.id AND (b.csomag_db <> v.db OR b.csomag_menny <> v.menny);
        RETURN NULL;
    END IF;
    -- A statement that wrote the figures: every line gets its packages' back.
    UPDATE bizal b SET csomag_db = coalesce(v.db, 0), csomag_menny = coalesce(v.menny, 0)
      FROM bizal l LEFT JOIN (SELECT bizal_id, count(*) AS db, sum(mennyiseg) AS menny
                                FROM bizal_csomag GROUP BY bizal_id) v ON v.bizal_id = l.id
     WHERE b.id = l.id AND (b.csomag_db <> coalesce(v.db, 0) OR b.csomag_menny <> coalesce(v.menny, 0));
    RETURN NULL;
END
$$;
CREATE TRIGGER tr_bizal_csomag_osszeg AFTER INSERT ON bizal
    REFERENCING NEW TABLE AS uj FOR EACH STATEMENT EXECUTE FUNCTION bizal_csomag_osszeg_sor();
-- A statement trigger, not a row one: with any BEFORE ROW UPDATE trigger the
-- server locks, and logs the lock of, every row an update of bizal writes,
-- whatever its columns; the accumulation rewrites every line of an article.
CREATE TRIGGER tr_bizal_csomag_osszeg_vedelem AFTER UPDATE OF csomag_db, csomag_menny ON bizal
    FOR EACH STATEMENT WHEN (pg_trigger_depth() = 0) EXECUTE FUNCTION bizal_csomag_osszeg_sor();

-- Stores of packages (high-bay and manual): raktartipus 2 is an automatic
-- store; fifo_sorrend says packages leave oldest first.
CREATE SEQUENCE mrraktar_kod_seq;
CREATE TABLE mrraktar (
    kod          integer PRIMARY KEY DEFAULT nextval('mrraktar_kod_seq'),
    nev          varchar(100),
    raktartipus  integer NOT NULL DEFAULT 1,
    fifo_sorrend boolean NOT NULL DEFAULT true,
    cimke        varchar(50),
    x_del_date   timestamp
);
ALTER SEQUENCE mrraktar_kod_seq OWNED BY mrraktar.kod;
-- Categories of the automatic store's articles (mrcikk.kategoria).
CREATE SEQUENCE mrkateg_kod_seq;
CREATE TABLE mrkateg (
    kod         integer PRIMARY KEY DEFAULT nextval('mrkateg_kod_seq'),
    nev         varchar(100),
    x_del_date  timestamp
);
ALTER SEQUENCE mrkateg_kod_seq OWNED BY mrkateg.kod;
-- Locations of a store.
CREATE SEQUENCE mrrakhely_kod_seq;
CREATE TABLE mrrakhely (
    kod         integer PRIMARY KEY DEFAULT nextval('mrrakhely_kod_seq'),
    nev         varchar(100),
    mrraktar    integer,
    aktiv       boolean NOT NULL DEFAULT true,
    x_del_date  timestamp
);
ALTER SEQUENCE mrrakhely_kod_seq OWNED BY mrrakhely.kod;
CREATE INDEX ix_mrrakhely_mrraktar ON mrrakhely (mrraktar);
-- Store data of an article (cikktipus 1: raw-material package): bonthato
-- says its packages may be split, raktar is its default store.
CREATE SEQUENCE mrcikk_kod_seq;
CREATE TABLE mrcikk (
    kod              integer PRIMARY KEY DEFAULT nextval('mrcikk_kod_seq'),
    cikktipus        integer NOT NULL DEFAULT 1,
    cikk             integer,
    bonthato         boolean,
    bontott          boolean,
    raktar           integer,
    cikkmagassag     double precision,
    forgasisebesseg  integer,
    rakodasimod      integer DEFAULT 3,
    kategoria        integer,
    csomagnev        varchar(50),
    napiforgo        boolean,
    raklaposzlop     integer
);
ALTER SEQUENCE mrcikk_kod_seq OWNED BY mrcikk.kod;
CREATE INDEX ix_mrcikk_cikk ON mrcikk (cikktipus, cikk);
-- Putaway and retrieval plan entries of store elements (betarolas: a
-- putaway; x_cls_date: when the entry was completed).
CREATE SEQUENCE mrmozgasterv_kod_seq;
CREATE TABLE mrmozgasterv (
    kod         integer PRIMARY KEY DEFAULT nextval('mrmozgasterv_kod_seq'),
    mrcikk      integer,
    csomagkod   integer,
    mrraktar    integer,
    betarolas   boolean NOT NULL DEFAULT true,
    aktiv       boolean NOT NULL DEFAULT true,
    x_cls_date  timestamp
);
ALTER SEQUENCE mrmozgasterv_kod_seq OWNED BY mrmozgasterv.kod;
CREATE INDEX ix_mrmozgasterv_csomagkod ON mrmozgasterv (csomagkod);

-- Material charges (requisitions) of job bags: taska is the job bag (szam),
-- tag the part (0 when none), cikk the article assigned, db the requested
-- and dbok the issued quantity, szamitott_foglalas the reserved sum.
CREATE SEQUENCE terhel_kod_seq;
CREATE TABLE terhel (
    kod      integer PRIMARY KEY DEFAULT nextval('terhel_kod_seq'),
    tag      integer NOT NULL DEFAULT 0,
    taska    integer,
    cikk     integer,
    db       double precision DEFAULT 0,
    dbok     double precision DEFAULT 0,
    allapot  integer NOT NULL DEFAULT 0,
    -- released for production, and when
    trhl_szabaditas   boolean NOT NULL DEFAULT false,
    trhl_szabaddatum  timestamp,
    datum       timestamp DEFAULT current_timestamp,
    nev         varchar(200),
    leiras      text,
    tipus       varchar(50),
    me          varchar(10),
    x           double precision,
    y           double precision,
    z           double precision,
    suly        double precision,
    szalirany   varchar(10),
    vagottx     double precision,
    vagotty     double precision,
    vagas       integer,
    szi2        varchar(10),
    rendelesre  varchar(100),
    alap        boolean NOT NULL DEFAULT true,
    ok          boolean NOT NULL DEFAULT false,
    szamitott_foglalas      double precision,
    menny_korr_szinezeshez  double precision,
    kapcsolt_terheles_kod   integer,
    potutalvany_tipus       integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE terhel_kod_seq OWNED BY terhel.kod;
CREATE INDEX ix_terhel_taska ON terhel (taska);
CREATE INDEX ix_terhel_cikk ON terhel (cikk);
CREATE TRIGGER tr_terhel_taska_zar BEFORE INSERT OR UPDATE OF taska ON terhel
    FOR EACH ROW EXECUTE FUNCTION taska_hivatkozas_zar('taska', 'szam');

-- Charge packages: one package held for a charge (allapot 1 open,
-- 2 fulfilled, 10 deleted).
CREATE SEQUENCE terhel_csomag_kod_seq;
CREATE TABLE terhel_csomag (
    kod         integer PRIMARY KEY DEFAULT nextval('terhel_csomag_kod_seq'),
    terhel_kod  integer NOT NULL,
    csomag_kod  integer NOT NULL,
    allapot     integer NOT NULL DEFAULT 1,
    mennyiseg   double precision NOT NULL DEFAULT 0,
    megvalosult_mennyiseg  double precision,
    bizal_id    integer,
    mod_user_kod  integer,
    mod_dolg_kod  integer,
    mod_date      timestamp,
    mod_usernev   varchar(50)
);
ALTER SEQUENCE terhel_csomag_kod_seq OWNED BY terhel_csomag.kod;
CREATE INDEX ix_terhel_csomag_terhel_kod ON terhel_csomag (terhel_kod, allapot);
CREATE INDEX ix_terhel_csomag_csomag_kod ON terhel_csomag (csomag_kod, allapot);

-- Cutting sheets of charges and the issues logged on them: a sheet has
-- terheles_kiadasi_naplo_kod 0, an issue row points to its sheet. The
-- columns shared with terhel by name are copied from the charge.
CREATE SEQUENCE terhel_naplo_kod_seq;
CREATE TABLE terhel_naplo (
    kod         integer PRIMARY KEY DEFAULT nextval('terhel_naplo_kod_seq'),
    terhel_kod  integer,
    aktiv       boolean NOT NULL DEFAULT true,
    bizfo_kod   integer,
    terheles_kiadasi_naplo_kod  integer NOT NULL DEFAULT 0,
    terhel_csomag_kod  integer,
    csomag_kod  integer,
    bizal_id    integer,
    mennyiseg   double precision NOT NULL DEFAULT 0,
    ertek       double precision,
    allapot     integer,
    x_mod_date  timestamp,
    x_mod_user  integer,
    tag         integer,
    taska       integer,
    cikk        integer,
    db          double precision,
    dbok        double precision,
    datum       timestamp,
    nev         varchar(200),
    me          varchar(10),
    x           double precision,
    y           double precision,
    suly        double precision,
    szalirany   varchar(10),
    vagottx     double precision,
    vagotty     double precision,
    vagas       integer,
    szi2        varchar(10),
    -- the text of the cutting sheet's barcode (the key when empty)
    terhel_naplo_vonalkod  varchar(50)
);
ALTER SEQUENCE terhel_naplo_kod_seq OWNED BY terhel_naplo.kod;
CREATE INDEX ix_terhel_naplo_terhel_kod ON terhel_naplo (terhel_kod, aktiv);
CREATE INDEX ix_terhel_naplo_sheet ON terhel_naplo (terheles_kiadasi_naplo_kod);
-- Sub-items of a cutting sheet, one per voucher line package.
CREATE SEQUENCE vagolap_altetel_kod_seq;
CREATE TABLE vagolap_altetel (
    kod               integer PRIMARY KEY DEFAULT nextval('vagolap_altetel_kod_seq'),
    terhel_naplo_kod  integer NOT NULL,
    bizal_id          integer,
    csomag_kod        integer,
    mennyiseg         double precision NOT NULL DEFAULT 0,
    ertek             double precision,
    x_ins_user        integer,
    x_ins_date        timestamp DEFAULT clock_timestamp()
);
ALTER SEQUENCE vagolap_altetel_kod_seq OWNED BY vagolap_altetel.kod;
CREATE INDEX ix_vagolap_altetel_naplo ON vagolap_altetel (terhel_naplo_kod);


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
