-- Job bag.
SET client_min_messages = warning;

-- Job bag: the production order of a print job.
CREATE SEQUENCE taska_szam_seq;
CREATE TABLE taska (
    szam                 integer PRIMARY KEY DEFAULT nextval('taska_szam_seq'),
    taskaszam            varchar(30),
    cim                  text,
    allapot              integer NOT NULL DEFAULT 0,
    kelt                 timestamp DEFAULT current_timestamp,
    szallitas            timestamp,
    szallido             timestamp,
    reszdatum            timestamp,
    imphatarido          timestamp,
    partner              integer,
    nev                  integer,
    ertnev               integer,
    anyaglenev           integer,
    impnev               integer,
    userkod              integer,
    kereskedo            integer,
    ceg                  integer,
    cimke                integer,
    kateg                integer,
    -- the quote and version the job bag was made from
    ajanlat              integer,
    verzio               integer,
    projectkod           integer,
    -- payment mode text with its days ("Átutalás 8 nap")
    fizmod               varchar(100),
    cikkszam             varchar(50),
    tas_verzio           varchar(20),
    rendszam             varchar(100),
    problema             boolean NOT NULL DEFAULT false,
    terv                 boolean NOT NULL DEFAULT false,
    ertesites            boolean NOT NULL DEFAULT false,
    szallit              boolean NOT NULL DEFAULT false,
    tarolassalszamlazva  boolean NOT NULL DEFAULT false,
    vip                  boolean NOT NULL DEFAULT false,
    storno               boolean NOT NULL DEFAULT false,
    lezartdiszpo         boolean NOT NULL DEFAULT false,
    -- job-bag number of the job bag this one follows (reprint, sub job bag)
    utannyomas           varchar(30),
    termekdij            integer NOT NULL DEFAULT 0,
    imprimalas           boolean NOT NULL DEFAULT false,
    -- the imprimatur is given in house
    impbelso             boolean NOT NULL DEFAULT false,
    tas_keszaru          boolean NOT NULL DEFAULT false,
    ontapados            boolean NOT NULL DEFAULT false,
    fsc                  boolean NOT NULL DEFAULT false,
    fsctipus             varchar(50),
    szigsorsz            boolean NOT NULL DEFAULT false,
    -- strict serial-number group (-1 or 0: none) and the serial range
    szigsorszcikk        integer,
    sorszamjel           varchar(20),
    sorszamtol           bigint,
    sorszamig            bigint,
    utan                 integer NOT NULL DEFAULT 0,
    resz                 integer,
    diszpoverzio         integer,
    fasdb                integer,
    meretx               numeric(12,2),
    merety               numeric(12,2),
    tas_szamlaegyseg     numeric(15,4),
    anyagle              timestamp,
    nyomasd              timestamp,
    elomemo              text,
    qelt_igeny_azo       varchar(50),
    qelt_indoklas        text,
    x_ins_user           integer,
    x_ins_date           timestamp DEFAULT current_timestamp,
    x_mod_user           integer,
    x_mod_date           timestamp,
    x_del_user           integer,
    x_del_date           timestamp,
    x_aktiv              boolean NOT NULL DEFAULT true,
    vr                   boolean NOT NULL DEFAULT false,
    ear                  numeric(15,4),
    szamlazni            numeric(15,2),
    szamlaarfolyam       numeric(15,4),
    td                   numeric(15,4),
    tdsuly               numeric(15,3),
    afa                  numeric(7,2),
    ertbelso             boolean NOT NULL DEFAULT false,
    ertuser              integer,
    gepindulmemo         text,
    vtsz                varchar(20),
    csomagolas          text,
    peldanyszam         varchar(50),
    dev                 varchar(10),
    terjedelem          varchar(50),
    isbn                varchar(50),
    -- filled when a new job bag is started
    rogzit              timestamp,
    muszaki             integer,
    szamlamemo          text,
    betutipus           varchar(100),
    grafikaallomany     varchar(250),
    szakertoszam        varchar(50),
    pszafszam           varchar(50),
    tobbletatvesztipus  integer,
    raklapfo            integer,
    webre               boolean NOT NULL DEFAULT false,
    memo                text,
    tas_fajldb          integer NOT NULL DEFAULT 0,
    lezarta             integer NOT NULL DEFAULT 0,
    kotprogramozas      boolean NOT NULL DEFAULT false,
    programozas         boolean NOT NULL DEFAULT false,
    lezarva             boolean NOT NULL DEFAULT false,
    feladva             boolean NOT NULL DEFAULT false,
    szerkesztes         boolean NOT NULL DEFAULT false,
    lezarasd            timestamp,
    boritoanyagle       timestamp,
    boritoimprimalas    timestamp,
    boritobeerk         timestamp,
    torolt              boolean NOT NULL DEFAULT false,
    proofkell           integer NOT NULL DEFAULT 0,
    proofuserkod        integer,
    proofidopont        timestamp,
    familycode          varchar(100),
    code                varchar(100),
    version             varchar(50),
    nyelv               varchar(20),
    -- the order document of a job bag that came from the web-to-print portal
    xml                 text,
    -- the web-shop order a job bag came from (web-order installations)
    web_megr_sorszama       varchar(50),
    web_megr_tetelsorszama  varchar(50),
    web_megr_datuma         timestamp,
    web_megr_graf           varchar(250),
    web_megr_cimke          varchar(250),
    web_megr_szall_isz      varchar(20),
    web_megr_szall_varos    varchar(100),
    web_megr_szall_utca     varchar(200),
    -- the simple mode's technology of the job bag's calculation
    egyszerutechmod     integer NOT NULL DEFAULT -1,
    elo                 varchar(30),
    anyagleido          varchar(50),
    -- family 1: a web-shop job bag
    tirvalesk           boolean NOT NULL DEFAULT false,
    -- plates to be handled, and printing from handled plates (114 family)
    lemeztkezelni       boolean NOT NULL DEFAULT false,
    kezeltlemez         boolean NOT NULL DEFAULT false,
    koltseghely_nev     varchar(100),
    dodez_minosites     varchar(50),
    tas_dodez_fokonyvi_szam varchar(30),
    -- the job-bag editor's fields
    haccp               boolean NOT NULL DEFAULT false,
    ktgszla             varchar(50),
    kateg2              integer,
    -- the unit of the quantity to invoice ("db", "pld", "ív", "kg", "m")
    me                  varchar(20),
    ean                 varchar(50),
    ean2                varchar(50),
    ean2_db             integer,
    ean3                varchar(50),
    ean3_db             integer,
    sorszamdb           integer,
    sorszamhossz        integer,
    szamszin            varchar(50),
    modell              varchar(100),
    montirungszam       varchar(50),
    filmszam            varchar(50),
    szinreferencia      varchar(100),
    plotterkell         boolean NOT NULL DEFAULT false,
    lemezarch           boolean NOT NULL DEFAULT false,
    egyeb               text,
    -- the closing reason (the editor's closing combo)
    lezaras             integer,
    -- the job bag this one was closed into
    lezartaska          integer,
    archivtipus         integer,
    kozbeszerzes        boolean NOT NULL DEFAULT false,
    impmemo             text,
    imptipus            varchar(20),
    impuser             integer,
    vanborito           boolean NOT NULL DEFAULT false,
    cbelivanyagle       boolean NOT NULL DEFAULT false,
    cboritobeerk        boolean NOT NULL DEFAULT false,
    cboritoimprimalas   boolean NOT NULL DEFAULT false,
    tas_minta           boolean NOT NULL DEFAULT false,
    -- the sample was available (the editor's "cbMintaOk")
    mintaok             boolean NOT NULL DEFAULT false,
    tas_grafikaszam     varchar(50),
    tas_festekkat       varchar(50),
    tas_vqnxbizttipus   integer,
    vqnx_munkaszam      varchar(50),
    vqnx_cikknevhez     varchar(50),
    -- the customer's SAP order reference
    tas_kvs_vr_iktatoszam   varchar(50),
    tas_kvs_vr_tetel_posnr  varchar(20),
    tas_kvs_vr_kiszallitas  timestamp,
    -- installation 5074
    tas_brv_customer_article_code varchar(50),
    tas_brv_document_number       varchar(50),
    tas_brv_heten_beluli_fordulo  boolean,
    tas_brv_plant                 varchar(50),
    tas_brv_unloading_point       varchar(50),
    -- simple mode: one part edited in the embedded part editor
    egyszerumod         boolean NOT NULL DEFAULT false,
    -- family 1: a web-shop job bag waiting for its order's data
    elotaska            boolean NOT NULL DEFAULT false,
    nyommemo            text,
    kotmemo             text,
    alvmemo             text,
    szallmemo           text,
    tobbletdb           numeric(15,2),
    anyag_lezaro_user_kod integer,
    anyag_lezarva       boolean NOT NULL DEFAULT false,
    anyag_lezaras_datuma timestamp,
    -- the print-shop network thread of the job bag
    tas_token           varchar(100),
    sorozat             varchar(50),
    cmeret              varchar(50),
    -- stored totals of the roll-label installations
    kimuv               numeric(15,4) NOT NULL DEFAULT 0,
    kianyag             numeric(15,4) NOT NULL DEFAULT 0,
    kialv               numeric(15,4) NOT NULL DEFAULT 0,
    kiegyeb             numeric(15,4) NOT NULL DEFAULT 0
);

ALTER SEQUENCE taska_szam_seq OWNED BY taska.szam;
-- Job-bag numbers are unique without letter case; numbers that differ
-- only in case are reported before the index is made.
DO $$
DECLARE
    kettos text;
BEGIN
    SELECT string_agg(n, ', ' ORDER BY n) INTO kettos
      FROM (SELECT upper(taskaszam) AS n FROM taska WHERE taskaszam IS NOT NULL
            GROUP BY upper(taskaszam) HAVING count(*) > 1) d;
    IF kettos IS NOT NULL THEN
        RAISE EXCEPTION 'Job-bag numbers given twice (letter case ignored): %', kettos;
    END IF;
END
$$;
CREATE UNIQUE INDEX ux_taska_taskaszam ON taska (upper(taskaszam));
-- The number as it stands, for the many look-ups by taskaszam = :number.
CREATE INDEX ix_taska_taskaszam ON taska (taskaszam);
CREATE INDEX ix_taska_partner ON taska (partner);
CREATE INDEX ix_taska_ajanlat ON taska (ajanlat);

-- Job bag: process areas of the process flow; ertesites asks for a message
-- to the area's users (folyjog) when a job bag arrives.
CREATE SEQUENCE terulet_kod_seq;
CREATE TABLE terulet (
    kod        integer PRIMARY KEY DEFAULT nextval('terulet_kod_seq'),
    nev        varchar(100),
    ertesites  boolean NOT NULL DEFAULT false,
    aktiv      boolean NOT NULL DEFAULT true,
    -- the job-bag state that arriving in the area sets (0 or empty: none)
    erkezikallapot integer
);
ALTER SEQUENCE terulet_kod_seq OWNED BY terulet.kod;
CREATE TABLE folyjog (
    id       serial PRIMARY KEY,
    terulet  integer,
    userkod  integer
);
CREATE INDEX ix_folyjog_terulet ON folyjog (terulet);

-- Job bag: the process flow, one row per stay of a job bag (by its number)
-- in an area; elozo points at the kod of the row before (-1 for the first).
CREATE SEQUENCE folyamat_kod_seq;
CREATE SEQUENCE folyamat_id_seq;
CREATE TABLE folyamat (
    kod          integer PRIMARY KEY DEFAULT nextval('folyamat_kod_seq'),
    id           integer NOT NULL DEFAULT nextval('folyamat_id_seq'),
    taska        varchar(30),
    elozo        integer NOT NULL DEFAULT -1,
    kovetkezo    integer NOT NULL DEFAULT -1,
    terulet      integer,
    kuld         timestamp,
    kuldo        integer,
    fogadva      boolean NOT NULL DEFAULT false,
    fogad        timestamp,
    fogado       integer,
    elkuldve     boolean NOT NULL DEFAULT false,
    tovabbkuldve timestamp,
    tovabbkuldo  integer,
    hatarido     timestamp,
    megjegyzes   text,
    sos          boolean NOT NULL DEFAULT false,
    -- a partial job bag
    resz         boolean NOT NULL DEFAULT false,
    -- 0 active, 1 forwarded, 2 sent back, 3 merged, 4 closed
    allapot      integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE folyamat_kod_seq OWNED BY folyamat.kod;
ALTER SEQUENCE folyamat_id_seq OWNED BY folyamat.id;
CREATE UNIQUE INDEX ux_folyamat_id ON folyamat (id);
CREATE INDEX ix_folyamat_taska ON folyamat (taska);
CREATE INDEX ix_folyamat_kuld ON folyamat (kuld);

-- Job bag: the areas each area may send a job bag on to, in order prior.
CREATE TABLE folykuld (
    id       serial PRIMARY KEY,
    terulet  integer NOT NULL,
    kuldhet  integer NOT NULL,
    prior    integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_folykuld_terulet ON folykuld (terulet, prior);

-- Job bag: notes users write on a job bag (by its internal number).
CREATE SEQUENCE taskafeljegyzes_kod_seq;
CREATE TABLE taskafeljegyzes (
    kod     integer PRIMARY KEY DEFAULT nextval('taskafeljegyzes_kod_seq'),
    taska   integer NOT NULL,
    userkod integer,
    ido     timestamp DEFAULT current_timestamp,
    memo    text
);
ALTER SEQUENCE taskafeljegyzes_kod_seq OWNED BY taskafeljegyzes.kod;
CREATE INDEX ix_taskafeljegyzes_taska ON taskafeljegyzes (taska);

-- Job bag: the shared library of 32 x 32 pictures (JPEG) of the templates.
CREATE SEQUENCE kepek_kod_seq;
CREATE TABLE kepek (
    kod       integer PRIMARY KEY DEFAULT nextval('kepek_kod_seq'),
    kep_adat  bytea
);
ALTER SEQUENCE kepek_kod_seq OWNED BY kepek.kod;

-- Job bag: template groups; a template (munka.ajanlat = -2) keeps its group
-- negated in munka.taska and its picture in munka.verzio.
CREATE SEQUENCE sablcsop_kod_seq;
CREATE TABLE sablcsop (
    kod  integer PRIMARY KEY DEFAULT nextval('sablcsop_kod_seq'),
    nev  varchar(100)
);
ALTER SEQUENCE sablcsop_kod_seq OWNED BY sablcsop.kod;

-- Job bag: the job-bag data a job bag made from a template takes over.
CREATE SEQUENCE sablontaska_kod_seq;
CREATE TABLE sablontaska (
    kod             integer PRIMARY KEY DEFAULT nextval('sablontaska_kod_seq'),
    sablonkod       integer NOT NULL,
    cikkszam        varchar(50),
    ean             varchar(50),
    ean2            varchar(50),
    ean3            varchar(50),
    kateg           integer,
    termekdij       integer,
    fsc             boolean NOT NULL DEFAULT false,
    fsctipus        varchar(50),
    vtsz            varchar(20),
    ear             numeric(15,6),
    dev             varchar(10),
    szamlaarfolyam  numeric(15,4),
    szamlamemo      text,
    ajanlat         integer,
    verzio          integer,
    elomemo         text,
    nyommemo        text,
    kotmemo         text,
    alvmemo         text,
    szallmemo       text
);
ALTER SEQUENCE sablontaska_kod_seq OWNED BY sablontaska.kod;
CREATE INDEX ix_sablontaska_sablonkod ON sablontaska (sablonkod);

-- Rows that keep a job bag from being deleted (stock vouchers, recorded
-- operations, dispatch rows, material charges) take a key-share lock on
-- its taska row when they are written, so a deletion that holds the row
-- sees every such row committed before it. Arguments: the referencing
-- column and the taska column it holds (szam or taskaszam).
CREATE FUNCTION taska_hivatkozas_zar() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v text := to_jsonb(NEW) ->> TG_ARGV[0];
BEGIN
    IF v IS NOT NULL THEN
        IF TG_ARGV[1] = 'taskaszam' THEN
            PERFORM 1 FROM taska WHERE taskaszam = v FOR KEY SHARE;
        ELSE
            PERFORM 1 FROM taska WHERE szam = v::integer FOR KEY SHARE;
        END IF;
    END IF;
    RETURN NEW;
END $$;

-- Job bag: the states of job bags.
CREATE TABLE allapot (
    kod         integer PRIMARY KEY,
    nev         varchar(50),
    keszultseg  integer NOT NULL DEFAULT 0,
    -- the state's colour in lists; -1 none
    szin        integer NOT NULL DEFAULT -1
);

-- Job bag: nonconformity (fault) sheets of job bags, by job-bag number.
CREATE SEQUENCE isotetel_kod_seq;
CREATE TABLE isotetel (
    kod      integer PRIMARY KEY DEFAULT nextval('isotetel_kod_seq'),
    taska    varchar(30),
    kelt     timestamp DEFAULT current_timestamp,
    userkod  integer,
    allapot  integer NOT NULL DEFAULT 0,
    -- an internal fault (true) or one the customer reported
    belso    boolean NOT NULL DEFAULT false,
    -- what was found (the answers of the new-report form) and the operator's view
    leiras     text,
    gepkezmemo text
);
ALTER SEQUENCE isotetel_kod_seq OWNED BY isotetel.kod;
CREATE INDEX ix_isotetel_taska ON isotetel (taska);

-- Job bag: the produced surplus of a job bag.
CREATE SEQUENCE taskatobblet_kod_seq;
CREATE TABLE taskatobblet (
    kod         integer PRIMARY KEY DEFAULT nextval('taskatobblet_kod_seq'),
    taska       integer NOT NULL,
    mennyiseg   numeric(15,2),
    ok          boolean NOT NULL DEFAULT false,
    megjegyzes  text,
    ido         timestamp DEFAULT current_timestamp,
    userkod     integer
);
ALTER SEQUENCE taskatobblet_kod_seq OWNED BY taskatobblet.kod;
CREATE UNIQUE INDEX ux_taskatobblet_taska ON taskatobblet (taska);

-- Job bag: further imposition (imprimatur) contacts of a job bag.
CREATE SEQUENCE taskaimprimalo_kod_seq;
CREATE TABLE taskaimprimalo (
    kod    integer PRIMARY KEY DEFAULT nextval('taskaimprimalo_kod_seq'),
    taska  integer NOT NULL,
    nev    integer NOT NULL
);
ALTER SEQUENCE taskaimprimalo_kod_seq OWNED BY taskaimprimalo.kod;
CREATE INDEX ix_taskaimprimalo_taska ON taskaimprimalo (taska);

-- Job bag: the job bags a user watches ("Megfigyeltek").
CREATE TABLE usertaska (
    id       serial PRIMARY KEY,
    userkod  integer NOT NULL,
    taska    integer NOT NULL
);
CREATE INDEX ix_usertaska_userkod ON usertaska (userkod);

-- Job bag: the reel and packing settings of a job bag.
CREATE SEQUENCE taskakiszereles_taskisz_kod_seq;
CREATE TABLE taskakiszereles (
    taskisz_kod         integer PRIMARY KEY DEFAULT nextval('taskakiszereles_taskisz_kod_seq'),
    taskisz_taska       integer NOT NULL,
    taskisz_toldasinfo  text,
    -- rolls opened at once, pieces per roll, rolls per collector box
    taskisz_kiszereles  integer NOT NULL DEFAULT 1,
    taskisz_tekdb       integer NOT NULL DEFAULT 0,
    taskisz_dobozban    integer NOT NULL DEFAULT 1,
    -- label templates (etikettfo) of the packing steps and their print switches
    taskisz_nyito       integer,
    taskisz_zaro        integer,
    taskisz_duda        integer,
    taskisz_doboznyito  integer,
    taskisz_doboz1      integer,
    taskisz_doboz2      integer,
    taskisz_nyitokell   boolean NOT NULL DEFAULT false,
    taskisz_zarokell    boolean NOT NULL DEFAULT false,
    taskisz_dudakell    boolean NOT NULL DEFAULT false,
    taskisz_doboznyitokell boolean NOT NULL DEFAULT false,
    taskisz_doboz1kell  boolean NOT NULL DEFAULT false,
    taskisz_doboz2kell  boolean NOT NULL DEFAULT false,
    taskisz_tomeg       numeric(15,2),
    taskisz_dudatomeg   numeric(15,2),
    taskisz_lejarat     integer
);
ALTER SEQUENCE taskakiszereles_taskisz_kod_seq OWNED BY taskakiszereles.taskisz_kod;
CREATE INDEX ix_taskakiszereles_taska ON taskakiszereles (taskisz_taska);

-- Job bag: collector boxes of a job bag's finished rolls; numbers from 1 per job bag.
CREATE SEQUENCE tasdobozok_tdob_kod_seq;
CREATE TABLE tasdobozok (
    tdob_kod        integer PRIMARY KEY DEFAULT nextval('tasdobozok_tdob_kod_seq'),
    tdob_taska      integer NOT NULL,
    tdob_szam       integer NOT NULL,
    tdob_rogzito    varchar(100),
    -- 0 open, 10 closed
    tdob_allapot    integer NOT NULL DEFAULT 0,
    tdob_x_ins_date timestamp DEFAULT current_timestamp,
    tdob_x_aktiv    boolean NOT NULL DEFAULT true,
    UNIQUE (tdob_taska, tdob_szam)
);
ALTER SEQUENCE tasdobozok_tdob_kod_seq OWNED BY tasdobozok.tdob_kod;

-- Job bag: finished rolls; an open roll has minus its box's key in tek_dobozkod.
CREATE SEQUENCE tekercsek_tek_kod_seq;
CREATE TABLE tekercsek (
    tek_kod        integer PRIMARY KEY DEFAULT nextval('tekercsek_tek_kod_seq'),
    tek_taska      integer NOT NULL,
    tek_szam       integer NOT NULL,
    tek_rogzito    varchar(100),
    tek_dobozkod   integer NOT NULL DEFAULT 0,
    tek_allapot    integer NOT NULL DEFAULT 0,
    tek_pld        integer NOT NULL DEFAULT 0,
    tek_x_aktiv    boolean NOT NULL DEFAULT true,
    tek_x_ins_date timestamp DEFAULT current_timestamp,
    tek_x_del_date timestamp,
    tek_torolte    varchar(100),
    UNIQUE (tek_taska, tek_szam)
);
ALTER SEQUENCE tekercsek_tek_kod_seq OWNED BY tekercsek.tek_kod;
CREATE INDEX ix_tekercsek_dobozkod ON tekercsek (tek_dobozkod);

-- Job bag: product-fee declarations linked to a job bag.
CREATE SEQUENCE taskatdny_kod_seq;
CREATE TABLE taskatdny (
    kod        integer PRIMARY KEY DEFAULT nextval('taskatdny_kod_seq'),
    taska      integer NOT NULL,
    tdnykod    integer NOT NULL,
    x_ins_user integer
);
ALTER SEQUENCE taskatdny_kod_seq OWNED BY taskatdny.kod;
CREATE INDEX ix_taskatdny_taska ON taskatdny (taska);

-- Job bag: inserts (items or operations put into the product) and their
-- assignment to the job bag's dispatch lines.
CREATE SEQUENCE inzertek_kod_seq;
CREATE TABLE inzertek (
    kod            integer PRIMARY KEY DEFAULT nextval('inzertek_kod_seq'),
    taska          integer NOT NULL,
    nev            varchar(200),
    tervmennyiseg  integer,
    leiras         text,
    cikk           integer DEFAULT -1,
    inz_muvelet    boolean NOT NULL DEFAULT false,
    tin_muveletkod integer,
    inz_kiadva     integer NOT NULL DEFAULT 0,
    x_aktiv        boolean NOT NULL DEFAULT true,
    x_del_user     integer,
    x_del_date     timestamp
);
ALTER SEQUENCE inzertek_kod_seq OWNED BY inzertek.kod;
CREATE INDEX ix_inzertek_taska ON inzertek (taska);
CREATE SEQUENCE diszpoinzert_kod_seq;
CREATE TABLE diszpoinzert (
    kod          integer PRIMARY KEY DEFAULT nextval('diszpoinzert_kod_seq'),
    diszpokod    integer NOT NULL,
    inzertkod    integer NOT NULL,
    fix          boolean NOT NULL DEFAULT false,
    fixmennyiseg integer,
    x_aktiv      boolean NOT NULL DEFAULT true,
    x_ins_user   integer
);
ALTER SEQUENCE diszpoinzert_kod_seq OWNED BY diszpoinzert.kod;
CREATE INDEX ix_diszpoinzert_inzertkod ON diszpoinzert (inzertkod);

-- Job bag: production pallets of semi-finished goods between machines, and their uses.
CREATE SEQUENCE gykpalettak_gykp_kod_seq;
CREATE TABLE gykpalettak (
    gykp_kod         integer PRIMARY KEY DEFAULT nextval('gykpalettak_gykp_kod_seq'),
    gykp_taska       integer NOT NULL,
    gykp_tag         integer,
    gykp_forma       varchar(50),
    gykp_db          integer NOT NULL DEFAULT 0,
    gykp_me          varchar(20),
    gykp_gep         integer,
    gykp_dolgozo     integer,
    gykp_program     integer,
    gykp_kovetekezo  varchar(200),
    gykp_megjegyzes  text,
    gykp_allapot     integer,
    gykp_x_ins_date  timestamp DEFAULT current_timestamp,
    gykp_x_aktiv     boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE gykpalettak_gykp_kod_seq OWNED BY gykpalettak.gykp_kod;
CREATE INDEX ix_gykpalettak_taska ON gykpalettak (gykp_taska);
CREATE TABLE gykp_felhasznalas (
    gykpfel_kod      serial PRIMARY KEY,
    gykpfel_gykp_kod integer NOT NULL,
    gykpfel_db       integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_gykp_felhasznalas_gykp ON gykp_felhasznalas (gykpfel_gykp_kod);

-- Job bag: plate making and copying per printing sheet of a job part.
CREATE SEQUENCE masolas_kod_seq;
CREATE TABLE masolas (
    kod    integer PRIMARY KEY DEFAULT nextval('masolas_kod_seq'),
    taska  integer NOT NULL,
    tag    integer NOT NULL,
    nev    varchar(200),
    lemez1 boolean NOT NULL DEFAULT false,
    lemez2 boolean NOT NULL DEFAULT false,
    masol1 boolean NOT NULL DEFAULT false,
    masol2 boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE masolas_kod_seq OWNED BY masolas.kod;
CREATE INDEX ix_masolas_taska ON masolas (taska);
CREATE INDEX ix_masolas_tag ON masolas (tag);

-- Job bag: proof items recorded for invoicing (price list proofcikk).
CREATE SEQUENCE proofok_kod_seq;
CREATE TABLE proofok (
    kod         integer PRIMARY KEY DEFAULT nextval('proofok_kod_seq'),
    proof_kod   integer,
    partner_kod integer,
    taskaszam   varchar(30),
    darab       integer NOT NULL DEFAULT 0,
    ar          numeric(15,2) NOT NULL DEFAULT 0,
    szamlazando boolean NOT NULL DEFAULT false,
    szamlazva   boolean NOT NULL DEFAULT false,
    megjegyzes  text,
    rogzitve    timestamp DEFAULT current_timestamp,
    rogzitette  varchar(100)
);
ALTER SEQUENCE proofok_kod_seq OWNED BY proofok.kod;
CREATE INDEX ix_proofok_taskaszam ON proofok (taskaszam);

-- Upload links of a job bag's files (the prepress workflow's), newest last.
CREATE TABLE taska_upload_link (
    kod       serial PRIMARY KEY,
    taska_kod integer NOT NULL,
    link_url  text
);
CREATE INDEX ix_taska_upload_link_taska ON taska_upload_link (taska_kod);

-- Job bag: flexo plates of a plate-making job bag (one plate on its sleeve)
-- and the patches mounted on it; polymer batches the patches are made of.
-- Rows are never deleted: _x_aktiv false marks a deleted row.
CREATE SEQUENCE klisefo_klfo_kod_seq;
CREATE TABLE klisefo (
    klfo_kod          integer PRIMARY KEY DEFAULT nextval('klisefo_klfo_kod_seq'),
    klfo_taska        integer NOT NULL,
    klfo_nev          varchar(200),
    klfo_kopenykod    integer NOT NULL DEFAULT 0,
    klfo_kopenyx      double precision NOT NULL DEFAULT 0,
    klfo_kopenyy      double precision NOT NULL DEFAULT 0,
    klfo_torzitas     double precision NOT NULL DEFAULT 0,
    klfo_racs         varchar(50),
    klfo_leckod       integer NOT NULL DEFAULT 0,
    klfo_hatsoleckod  integer NOT NULL DEFAULT 0,
    klfo_kiszereles   integer NOT NULL DEFAULT 0,
    klfo_digitalis    boolean NOT NULL DEFAULT true,
    klfo_polimerkod   integer NOT NULL DEFAULT 0,
    klfo_ragasztokod  integer NOT NULL DEFAULT 0,
    klfo_szerelve     boolean NOT NULL DEFAULT false,
    klfo_montirozva   boolean NOT NULL DEFAULT false,
    klfo_szallithato  boolean NOT NULL DEFAULT false,
    klfo_x_aktiv      boolean NOT NULL DEFAULT true,
    klfo_x_ins_user   integer,
    klfo_x_ins_date   timestamp DEFAULT current_timestamp,
    klfo_x_del_user   integer,
    klfo_x_del_date   timestamp
);
ALTER SEQUENCE klisefo_klfo_kod_seq OWNED BY klisefo.klfo_kod;
CREATE INDEX ix_klisefo_taska ON klisefo (klfo_taska);

CREATE SEQUENCE batch_bat_kod_seq;
CREATE TABLE batch (
    bat_kod           integer PRIMARY KEY DEFAULT nextval('batch_bat_kod_seq'),
    bat_anyagkod      integer NOT NULL DEFAULT 0,
    bat_x             double precision NOT NULL DEFAULT 0,
    bat_y             double precision NOT NULL DEFAULT 0,
    bat_sorozatszam   varchar(100),
    bat_allapot       integer NOT NULL DEFAULT 0,
    bat_allapot_date  timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE batch_bat_kod_seq OWNED BY batch.bat_kod;

CREATE SEQUENCE kliseal_klal_kod_seq;
CREATE TABLE kliseal (
    klal_kod          integer PRIMARY KEY DEFAULT nextval('kliseal_klal_kod_seq'),
    klal_klisefokod   integer NOT NULL,
    klal_nev          varchar(200),
    klal_x            double precision NOT NULL DEFAULT 0,
    klal_y            double precision NOT NULL DEFAULT 0,
    klal_polimerkod   integer NOT NULL DEFAULT 0,
    klal_ragasztokod  integer NOT NULL DEFAULT 0,
    klal_racs         varchar(50),
    klal_batchkod     integer NOT NULL DEFAULT 0,
    klal_allapot      integer NOT NULL DEFAULT 0,
    klal_x_aktiv      boolean NOT NULL DEFAULT true,
    klal_x_ins_user   integer,
    klal_x_ins_date   timestamp DEFAULT current_timestamp,
    klal_x_del_user   integer,
    klal_x_del_date   timestamp
);
ALTER SEQUENCE kliseal_klal_kod_seq OWNED BY kliseal.klal_kod;
CREATE INDEX ix_kliseal_klisefokod ON kliseal (klal_klisefokod);
CREATE INDEX ix_kliseal_batchkod ON kliseal (klal_batchkod);

-- The live patches with their effective materials: a patch's own polymer
-- or adhesive when it has one, else the plate's; vastagsag is the build-up
-- (polymer and adhesive thickness).
CREATE VIEW v_kliseal AS
SELECT a.*,
       p.kany_nev AS polimernev,
       r.kany_nev AS ragasztonev,
       coalesce(p.kany_vastagsag, 0) + coalesce(r.kany_vastagsag, 0) AS vastagsag,
       (a.klal_polimerkod > 0 AND a.klal_polimerkod <> f.klfo_polimerkod) AS eltero_polimer,
       (a.klal_ragasztokod > 0 AND a.klal_ragasztokod <> f.klfo_ragasztokod) AS eltero_ragaszto,
       CASE WHEN a.klal_polimerkod > 0 THEN a.klal_polimerkod ELSE f.klfo_polimerkod END AS polimer_kod,
       CASE WHEN a.klal_ragasztokod > 0 THEN a.klal_ragasztokod ELSE f.klfo_ragasztokod END AS ragaszto_kod
  FROM kliseal a
  JOIN klisefo f ON f.klfo_kod = a.klal_klisefokod
  LEFT JOIN kalkanyag p ON p.kany_kod = CASE WHEN a.klal_polimerkod > 0 THEN a.klal_polimerkod ELSE f.klfo_polimerkod END
  LEFT JOIN kalkanyag r ON r.kany_kod = CASE WHEN a.klal_ragasztokod > 0 THEN a.klal_ragasztokod ELSE f.klfo_ragasztokod END
 WHERE a.klal_x_aktiv;

-- The live plates with their material names, the sleeve area (cm2) and
-- the number of their live patches.
CREATE VIEW v_klisefo AS
SELECT f.*,
       k.kany_nev AS kopenynev,
       l.kany_nev AS lecnev,
       h.kany_nev AS hatsolecnev,
       p.kany_nev AS polimernev,
       r.kany_nev AS ragasztonev,
       f.klfo_kopenyx / 10 * f.klfo_kopenyy / 10 AS meret,
       (SELECT count(*) FROM kliseal a WHERE a.klal_klisefokod = f.klfo_kod AND a.klal_x_aktiv)::integer AS db
  FROM klisefo f
  LEFT JOIN kalkanyag k ON k.kany_kod = f.klfo_kopenykod
  LEFT JOIN kalkanyag l ON l.kany_kod = f.klfo_leckod
  LEFT JOIN kalkanyag h ON h.kany_kod = f.klfo_hatsoleckod
  LEFT JOIN kalkanyag p ON p.kany_kod = f.klfo_polimerkod
  LEFT JOIN kalkanyag r ON r.kany_kod = f.klfo_ragasztokod
 WHERE f.klfo_x_aktiv;

-- The live patches of live plates with their job bag, customer and plate.
CREATE VIEW v_patchek AS
SELECT a.*,
       t.taskaszam,
       pa.company AS partnernev,
       t.cim,
       f.klfo_nev AS klisenev,
       a.klal_x / 10 * a.klal_y / 10 AS cm2,
       f.klfo_kiszereles,
       t.szallitas
  FROM kliseal a
  JOIN klisefo f ON f.klfo_kod = a.klal_klisefokod AND f.klfo_x_aktiv
  LEFT JOIN taska t ON t.szam = f.klfo_taska
  LEFT JOIN partner pa ON pa.code = t.partner
 WHERE a.klal_x_aktiv;

-- Job bag: the columns every job-bag list shows, one row per job bag; the
-- three to-do states are -1 when the job bag has no such to-do.
CREATE VIEW v_taskak AS
SELECT taska.*,
       partner.company AS partnernev,
       allapot.nev AS allapotnev,
       taska.ceg AS cegkod,
       u.nev AS keszitette,
       (SELECT munka.pld FROM munka WHERE munka.taska = taska.szam ORDER BY munka.kod LIMIT 1) AS pld,
       coalesce((SELECT t.allapot FROM taskatodo t WHERE t.taska = taska.szam AND t.tipus = 1), -1)
           AS taska_anyagleadasallapot,
       coalesce((SELECT t.allapot FROM taskatodo t WHERE t.taska = taska.szam AND t.tipus = 7), -1)
           AS taska_imprimalasallapot,
       coalesce((SELECT t.allapot FROM taskatodo t WHERE t.taska = taska.szam AND t.tipus = 8), -1)
           AS taska_engedelyallapot
  FROM taska
  LEFT JOIN partner ON partner.code = taska.partner
  LEFT JOIN allapot ON allapot.kod = taska.allapot
  LEFT JOIN felhasznalo u ON u.kod = taska.userkod;

-- Job bag: the trader's unit price, the internal person and contact of the
-- post-calculation and the info window, and the overrun agreement's price
-- and delivery address.
ALTER TABLE taska ADD COLUMN IF NOT EXISTS kereskedoar numeric(15,4);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS belsos integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS ugyintezo integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tobbletarperc numeric(7,2);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tobbletmegrendelocim boolean NOT NULL DEFAULT true;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tobbletceg varchar(200);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tobbletisz varchar(10);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tobbletvaros varchar(100);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tobbletutca varchar(200);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS tobbletmemo text;

-- Job bag: other priced items of a job bag (taska: szam), in the
-- post-calculation's "Egyéb" row.
CREATE SEQUENCE egyebar_kod_seq;
CREATE TABLE egyebar (
    kod    integer PRIMARY KEY DEFAULT nextval('egyebar_kod_seq'),
    taska  integer NOT NULL,
    nev    varchar(200),
    db     numeric(15,2) NOT NULL DEFAULT 0,
    ar     numeric(15,4) NOT NULL DEFAULT 0,
    -- collector code the item is booked to
    gyujto integer
);
ALTER SEQUENCE egyebar_kod_seq OWNED BY egyebar.kod;
CREATE INDEX ix_egyebar_taska ON egyebar (taska);

-- Job bag: the sections of a saddle-stitched product (taska: szam).
CREATE SEQUENCE irka_kod_seq;
CREATE TABLE irka (
    kod         integer PRIMARY KEY DEFAULT nextval('irka_kod_seq'),
    taska       integer NOT NULL,
    db          integer NOT NULL DEFAULT 0,
    oldal       integer NOT NULL DEFAULT 0,
    jel         varchar(5),
    megjegyzes  varchar(200)
);
ALTER SEQUENCE irka_kod_seq OWNED BY irka.kod;
CREATE INDEX ix_irka_taska ON irka (taska);

-- Job bag: samples requested for a job bag, deleted by flag.
CREATE SEQUENCE taskaminta_tasminta_kod_seq;
CREATE TABLE taskaminta (
    tasminta_kod          integer PRIMARY KEY DEFAULT nextval('taskaminta_tasminta_kod_seq'),
    tasminta_taska        integer NOT NULL,
    tasminta_tipuskod     integer,
    tasminta_db           numeric(15,2) NOT NULL DEFAULT 0,
    tasminta_me           varchar(20),
    tasminta_megjegyzes   text,
    tasminta_x_ins_user   integer,
    tasminta_x_ins_date   timestamp DEFAULT current_timestamp,
    tasminta_x_del_user   integer,
    tasminta_x_del_date   timestamp,
    tasminta_x_aktiv      boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE taskaminta_tasminta_kod_seq OWNED BY taskaminta.tasminta_kod;
CREATE INDEX ix_taskaminta_taska ON taskaminta (tasminta_taska);

-- Job bag: the general-ledger accounts of the outside accounting link
-- (installation 364) that a job bag's post-calculation is booked to
-- (taska.tas_dodez_fokonyvi_szam holds the code).
CREATE TABLE dodez_fokonyvi_szamok (
    libfksz_kod   varchar(30) PRIMARY KEY,
    libfksz_nev   varchar(100)
);

-- Articles of a job bag (taska = taska.szam): what the job makes or
-- delivers, with its links to stock, requisitions and finished goods.
CREATE TABLE taskacikkek (
    kod                 serial PRIMARY KEY,
    taska               integer,
    sorszam             integer NOT NULL DEFAULT 0,
    cikkszam            varchar(50),
    tcikk_vevocikkszam  varchar(50),          -- customer's article number
    brvn_verzio         varchar(50),
    rendszam            varchar(50),          -- customer's order number
    nev                 varchar(200),
    db                  double precision NOT NULL DEFAULT 0,
    pld                 varchar(50),          -- unit of quantity
    ar                  double precision,
    vtsz                varchar(20),
    afa                 double precision,
    termekdij           integer,
    suly                double precision,     -- g per piece
    dobozban            integer NOT NULL DEFAULT 0,
    tobblet             double precision NOT NULL DEFAULT 0,
    meretx              double precision NOT NULL DEFAULT 0,
    merety              double precision NOT NULL DEFAULT 0,
    meretz              double precision NOT NULL DEFAULT 0,
    meret               varchar(50),
    szin                varchar(100),
    terj                varchar(50),
    info                varchar(100),
    ean                 varchar(50),
    ean2                varchar(50),
    produkcio           varchar(20),
    memo                text,
    cikk_kod            integer NOT NULL DEFAULT 0,   -- stock article
    keszarucikkkod      integer NOT NULL DEFAULT 0,   -- finished-goods item
    tcikk_terhelkod     integer NOT NULL DEFAULT 0,   -- material requisition row
    tcikk_szallitva     double precision NOT NULL DEFAULT 0   -- delivered
);
CREATE INDEX ix_taskacikkek_taska ON taskacikkek (taska);
