-- The VQNX edition (installations 488, 489, 10488): the customer engine's
-- master data the costing reads, and the edition's columns of the costing
-- tables.
SET client_min_messages = warning;

-- Machine categories: the make-ready operation article for 1 to 8 colours,
-- the plate-change and second-form change operations, the work centre and
-- the printing-run operation.
CREATE TABLE vqnx_gepkateg (
    vqnxgk_kod        serial PRIMARY KEY,
    vqnxgk_nev        varchar(100),
    vqnxgk_szin1      varchar(50),
    vqnxgk_szin2      varchar(50),
    vqnxgk_szin3      varchar(50),
    vqnxgk_szin4      varchar(50),
    vqnxgk_szin5      varchar(50),
    vqnxgk_szin6      varchar(50),
    vqnxgk_szin7      varchar(50),
    vqnxgk_szin8      varchar(50),
    vqnxgk_lcs        varchar(50),
    vqnxgk_lcs2       varchar(50),
    vqnxgk_munkahely  varchar(50),
    vqnxgk_nyomas     varchar(50)
);

-- The categories a machine offers its steps.
ALTER TABLE vqnx_gepkateg
    ADD COLUMN IF NOT EXISTS vqnxgk_gep      integer,
    ADD COLUMN IF NOT EXISTS vqnxgk_x_aktiv  boolean NOT NULL DEFAULT true;

-- Articles and operations attached to a machine (vqnxgc_gep true) or to a
-- cost type (false) of that code.
CREATE TABLE vqnx_gepcikk (
    vqnxgc_kod        serial PRIMARY KEY,
    vqnxgc_gep        boolean NOT NULL DEFAULT true,
    vqnxgc_gepkod     integer NOT NULL,
    vqnxgc_cikkszam   varchar(50),
    vqnxgc_efkod      varchar(50),
    vqnxgc_tipus      integer NOT NULL DEFAULT 0,
    vqnxgc_mennyiseg  double precision NOT NULL DEFAULT 0,
    vqnxgc_ar         double precision NOT NULL DEFAULT 0,
    vqnxgc_me         varchar(20),
    vqnxgc_anyag      boolean NOT NULL DEFAULT false,
    vqnxgc_x_aktiv    boolean NOT NULL DEFAULT true
);
CREATE INDEX ix_vqnx_gepcikk_gep ON vqnx_gepcikk (vqnxgc_gep, vqnxgc_gepkod);

-- Imported operation norms: the operation article, its work centre, kind
-- ("Beállítás": set-up), output per norm time, norm hours and up to three
-- labour kinds with head count and share.
CREATE TABLE vq_brw_import (
    vqbrwimp_id               serial PRIMARY KEY,
    vqbrwimp_muvelet          varchar(50),
    vqbrwimp_megnevezes       varchar(250),
    vqbrwimp_munkahely        varchar(50),
    vqbrwimp_jelleg           varchar(50),
    vqbrwimp_mennyiseg        double precision NOT NULL DEFAULT 0,
    vqbrwimp_normaido         double precision NOT NULL DEFAULT 0,
    vqbrwimp_munkaero_1       varchar(50),
    vqbrwimp_munkaero_2       varchar(50),
    vqbrwimp_munkaero_3       varchar(50),
    vqbrwimp_munkaero_db_1    integer NOT NULL DEFAULT 0,
    vqbrwimp_munkaero_db_2    integer NOT NULL DEFAULT 0,
    vqbrwimp_munkaero_db_3    integer NOT NULL DEFAULT 0,
    vqbrwimp_munkaero_resz_1  integer NOT NULL DEFAULT 0,
    vqbrwimp_munkaero_resz_2  integer NOT NULL DEFAULT 0,
    vqbrwimp_munkaero_resz_3  integer NOT NULL DEFAULT 0
);
CREATE INDEX ix_vq_brw_import_muvelet ON vq_brw_import (vqbrwimp_muvelet);

-- Hourly rates by code (work centre or labour kind) and cost centre, each
-- valid from its date; the kind is "Gép óradíj", "Gép rezsi", "Humán
-- óradíj" or "Humán rezsi".
CREATE TABLE vqnx_muvarak (
    plma_id             serial PRIMARY KEY,
    plma_ktgkod         varchar(50),
    plma_ktghely        integer,
    plma_ar             double precision NOT NULL DEFAULT 0,
    plma_ervenyesdatum  date,
    plma_ktghely_tipus  varchar(30)
);
-- The latest rate of a code.
CREATE INDEX ix_vqnx_muvarak_kod_datum ON vqnx_muvarak (plma_ktgkod, plma_ervenyesdatum);

-- Work centres and labour kinds with their ids in the customer engine.
CREATE TABLE vqnx_munkahely (
    hmh_azon  varchar(50) PRIMARY KEY,
    hmh_id    integer NOT NULL DEFAULT -1
);
CREATE TABLE vqnx_munkaero (
    hme_azon  varchar(50) PRIMARY KEY,
    hme_id    integer NOT NULL DEFAULT -1
);

-- Cost centres, listed by code.
CREATE TABLE vqnx_ktghely (
    vqktg_kod   integer PRIMARY KEY,
    vqktg_azon  varchar(20),
    vqktg_megn  varchar(100)
);

-- Production tools (products with a structure, such as printing forms) and
-- their structure rows: a material (jelleg 0) or a resource (1 machine,
-- other labour).
CREATE TABLE vq_g_felepitesek2 (
    termek      varchar(50) PRIMARY KEY,
    termek_nev  varchar(250),
    ktgh        integer,
    x_aktiv     boolean NOT NULL DEFAULT true
);
CREATE TABLE vq_g_felepitesek (
    id             serial PRIMARY KEY,
    termek         varchar(50) NOT NULL,
    ssz            integer NOT NULL DEFAULT 0,
    alssz          integer NOT NULL DEFAULT 0,
    komponens      varchar(50),
    komponens_nev  varchar(250),
    mennyiseg      double precision NOT NULL DEFAULT 0,
    ref_menny      double precision NOT NULL DEFAULT 0,
    me             varchar(20),
    ar             double precision NOT NULL DEFAULT 0,
    jelleg         integer NOT NULL DEFAULT 0,
    eroforras      varchar(50),
    eroforras_nev  varchar(250)
);
CREATE INDEX ix_vq_g_felepitesek_termek ON vq_g_felepitesek (termek, ssz, alssz);

-- The edition's columns of the costing tables.
ALTER TABLE tagbeepulo
    ADD COLUMN IF NOT EXISTS tagba_fixpld  boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS tagba_ar      double precision NOT NULL DEFAULT 0;

ALTER TABLE tag
    ADD COLUMN IF NOT EXISTS vqnx_kellelovagas      boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS vqnx_vagaskell         boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS tag_vqnxfixcikkszam    varchar(50),
    ADD COLUMN IF NOT EXISTS tag_vqformacikkszam2   varchar(50),
    ADD COLUMN IF NOT EXISTS tag_vqformaszam        integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tag_vqformaszam2       integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tag_vqformacikkszam3   varchar(50),
    ADD COLUMN IF NOT EXISTS tag_vqformaszam3       integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tag_vqfixforma         boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS tag_lemezcsere2        double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tag_lcs2               boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS tag_fixatereszto       boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS vqnx_alvkod            integer NOT NULL DEFAULT -1,
    ADD COLUMN IF NOT EXISTS vqnx_alvar             double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS vqnx_tipuscikknevbe    boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS tag_vqnxcsakvagas      boolean NOT NULL DEFAULT false;

ALTER TABLE tagktg
    ADD COLUMN IF NOT EXISTS tktg_felkeszlesz      boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS tktg_beigzu           double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tktg_futaszu          double precision NOT NULL DEFAULT 0;

ALTER TABLE munkaktg
    ADD COLUMN IF NOT EXISTS vqnx_cikkszam         varchar(50),
    ADD COLUMN IF NOT EXISTS vqnx_fixcikknev       varchar(250),
    ADD COLUMN IF NOT EXISTS vqnx_kzwmennyiseg     double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS vqnx_kzwrefmennyiseg  double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tktg_felkeszlesz      boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS tktg_vqnxfixcikkszam  varchar(50),
    ADD COLUMN IF NOT EXISTS mktg_beigzu           double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS mktg_futaszu          double precision NOT NULL DEFAULT 0;

ALTER TABLE gep
    ADD COLUMN IF NOT EXISTS vqnx_kotgep    boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS vqnx_gye_szam  integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS lemezcsere2    double precision NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS cikkszamresz   varchar(20),
    ADD COLUMN IF NOT EXISTS kzwsz_kod      varchar(20);

ALTER TABLE ktg
    ADD COLUMN IF NOT EXISTS rovidnev       varchar(50),
    ADD COLUMN IF NOT EXISTS kzwsz_kod      varchar(20),
    ADD COLUMN IF NOT EXISTS cikkszamresz   varchar(20);

ALTER TABLE tagtip
    ADD COLUMN IF NOT EXISTS cikkszamhoz      varchar(10),
    ADD COLUMN IF NOT EXISTS vqnx_me          varchar(20),
    ADD COLUMN IF NOT EXISTS vqnx_cikknevhez  varchar(50);

ALTER TABLE szitatag
    ADD COLUMN IF NOT EXISTS vqnx_gperiv  double precision NOT NULL DEFAULT 0;

-- The document type of a job bag's customer order: 1 order, 2 framework
-- order, 3 requisition; 0 not chosen.
ALTER TABLE taska
    ADD COLUMN IF NOT EXISTS tas_vqnxbiztip  integer NOT NULL DEFAULT 0;
