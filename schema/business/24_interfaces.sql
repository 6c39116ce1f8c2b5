-- Interfaces to customers' business systems.
SET client_min_messages = warning;

-- Family 1: the orders of the customer's web shop, one row per order,
-- found by the calculation id the pre-job bag carries as its article number.
CREATE TABLE tk_w2prendeles (
    or_autocalcid       varchar(50) PRIMARY KEY,
    or_ordernumber      varchar(100),
    or_paymethod        varchar(100),
    or_sample           boolean NOT NULL DEFAULT false,
    or_qty              numeric(15,2),
    or_proddim_x        numeric(12,2),
    or_proddim_y        numeric(12,2),
    or_proddim_z        numeric(12,2),
    or_delmethod        varchar(100),
    or_billtolastname   varchar(100),
    or_billtofirstname  varchar(100),
    or_billtocompname   varchar(200),
    or_billtocompvat    varchar(50),
    or_billtopostal     varchar(20),
    or_billtocity       varchar(100),
    or_billtostreetnum  varchar(200),
    or_billtophone      varchar(50),
    or_shiptolastname   varchar(100),
    or_shiptofirstname  varchar(100),
    or_shiptocompname   varchar(200),
    or_shiptocompvat    varchar(50),
    or_shiptopostal     varchar(20),
    or_shiptocity       varchar(100),
    or_shiptostreetnum  varchar(200),
    or_shiptophone      varchar(50)
);

-- Installation VQNX: the customer engine's article groups (a tree by the
-- parent's jel, -1 at the top) as the article picker shows them.
CREATE TABLE vqnx_cikkcsoport (
    jel     varchar(20) PRIMARY KEY,
    nev     varchar(200),
    parent  varchar(20) NOT NULL DEFAULT '-1'
);

-- The engine's articles the suite has used (the 488 family's article
-- master), one row per article number.
CREATE TABLE vqnx_cikktorzs (
    vqnxct_cikkszam   varchar(50) PRIMARY KEY,
    vqnxct_nev        varchar(250),
    vqnxct_x_aktiv    boolean NOT NULL DEFAULT true,
    vqnxct_fazis      varchar(10),
    vqnxct_fazis_nev  varchar(100)
);

-- Product categories of the article numbers the VQNX edition gives: the
-- prefix, the last serial used, the engine's classification and ledger
-- numbers for finished (ck_) and semi-finished (ck_F_) articles.
CREATE TABLE vqnxkateg (
    vqnxk_kod          serial PRIMARY KEY,
    vqnxk_tipus        integer NOT NULL DEFAULT 0,
    vqnxk_jel          varchar(10) NOT NULL,
    vqnxk_nev          varchar(100),
    vqnxk_termek       integer NOT NULL DEFAULT 0,
    ck_cikkcs          varchar(20),
    ck_cikkcs2         varchar(20),
    ck_cikkcs3         varchar(20),
    ck_cikkcs4         varchar(20),
    ck_szallfksz       varchar(10),
    ck_vevofksz        varchar(10),
    ck_expfksz         varchar(10),
    ck_impfksz         varchar(10),
    ck_euexpfksz       varchar(10),
    ck_euimpfksz       varchar(10),
    ck_termkonyv       varchar(20),
    ck_F_szallfksz     varchar(10),
    ck_F_vevofksz      varchar(10),
    ck_F_expfksz       varchar(10),
    ck_F_impfksz       varchar(10),
    ck_F_euexpfksz     varchar(10),
    ck_F_euimpfksz     varchar(10),
    ck_F_termkonyv     varchar(20)
);

-- ---- Transfer tables of the outside job-management system (installations
-- ---- 325 and 485). This program only inserts into them and reads them back;
-- ---- the transfer process and the outside side write the state columns.
-- Every transfer row carries the bookkeeping columns (_kod from its default,
-- known right after the insert) and, where the outside side takes the row in,
-- the outside columns of who took and processed it.

CREATE TABLE nm_partner (
    _kod                     serial PRIMARY KEY,
    _beszurva                timestamp NOT NULL DEFAULT current_timestamp,
    _beszuro_user_kod        integer,
    _feladva                 timestamp,
    _feladas_allapot         varchar(20),
    _feladasi_hiba           text,
    _modositva               timestamp,
    _modosito_user_kod       integer,
    partner_id               integer NOT NULL,
    partner_nev              varchar(200) NOT NULL,
    adoszam                  varchar(30),
    eu_adoszam               varchar(30),
    idegen_adoszam           varchar(30),
    partner_tipus            integer NOT NULL DEFAULT 0,
    szekhely_cim_irsz        varchar(10) NOT NULL,
    szekhely_cim_varos       varchar(100) NOT NULL,
    szekhely_cim_utca        varchar(200) NOT NULL,
    level_cim_irsz           varchar(10),
    level_cim_varos          varchar(100),
    level_cim_utca           varchar(200),
    egyedi_partner_id        bigint,
    isfeldolgozva_netmaster  integer
);
CREATE INDEX ix_nm_partner_partner_id ON nm_partner (partner_id, _kod);

-- Contacts of a partner posting: the invoice e-mail row (type 1) and the
-- named contact (type 2). nev_id is read as a 32-bit integer outside.
CREATE TABLE nm_partner_kontakt (
    _kod                serial PRIMARY KEY,
    _beszurva           timestamp NOT NULL DEFAULT current_timestamp,
    _beszuro_user_kod   integer,
    _feladva            timestamp,
    _feladas_allapot    varchar(20),
    _feladasi_hiba      text,
    _partner_kod        integer NOT NULL REFERENCES nm_partner (_kod),
    partner_id          integer,
    nev                 varchar(100),
    nev_id              integer,
    nev_telefon         varchar(50),
    nev_fax             varchar(50),
    nev_email           varchar(200),
    nev_mobil           varchar(50),
    nev_telefon2        varchar(50),
    nev_tipus_id        integer
);

CREATE TABLE nm_taska (
    _kod                serial PRIMARY KEY,
    _beszurva           timestamp NOT NULL DEFAULT current_timestamp,
    _beszuro_user_kod   integer,
    _feladva            timestamp,
    _feladas_allapot    varchar(20),
    _feladasi_hiba      text,
    _modositva          timestamp,
    _modosito_user_kod  integer,
    partner_id          integer,
    taskaszam           varchar(30) NOT NULL,
    taskanev            text NOT NULL,
    vallalkozas         integer,
    egyedi_taska_id     bigint,
    isfeldolgozva       integer
);
CREATE INDEX ix_nm_taska_taskaszam ON nm_taska (taskaszam, _kod);

-- A job bag is posted as its own single sub-job beside its nm_taska row.
CREATE TABLE nm_altaska (
    _kod                serial PRIMARY KEY,
    _beszurva           timestamp NOT NULL DEFAULT current_timestamp,
    _beszuro_user_kod   integer,
    _feladva            timestamp,
    _feladas_allapot    varchar(20),
    _feladasi_hiba      text,
    _taska_kod          integer NOT NULL REFERENCES nm_taska (_kod),
    partner_id          integer,
    taskaszam           varchar(30) NOT NULL,
    altaskaszam         varchar(30) NOT NULL,
    gyartas_tipus       integer,
    anyagcsoport        varchar(50) NOT NULL,
    geptipus            varchar(30) NOT NULL
);

-- The invoice heads (created with the invoicing tables, which read the
-- state): completed here with the posting's and the outside side's columns.
-- An invoice is known by (szamla_tipus, szamla_fej_id); the program's own
-- invoices (types 1 and 3) are posted once per direction, which the unique
-- index holds against two workstations posting at the same moment.
ALTER TABLE nm_szamla_fej DROP CONSTRAINT IF EXISTS nm_szamla_fej_pkey;
ALTER TABLE nm_szamla_fej
    ADD COLUMN IF NOT EXISTS _kod serial PRIMARY KEY,
    ADD COLUMN IF NOT EXISTS _beszurva timestamp NOT NULL DEFAULT current_timestamp,
    ADD COLUMN IF NOT EXISTS _beszuro_user_kod integer,
    ADD COLUMN IF NOT EXISTS _feladva timestamp,
    ADD COLUMN IF NOT EXISTS _feladas_allapot varchar(20),
    ADD COLUMN IF NOT EXISTS _feladasi_hiba text,
    ADD COLUMN IF NOT EXISTS _modositva timestamp,
    ADD COLUMN IF NOT EXISTS _modosito_user_kod integer,
    ADD COLUMN IF NOT EXISTS insert_user varchar(50),
    ADD COLUMN IF NOT EXISTS insert_datum timestamp,
    ADD COLUMN IF NOT EXISTS feldolgozo_user varchar(50),
    ADD COLUMN IF NOT EXISTS feldolgozo_datum timestamp,
    ADD COLUMN IF NOT EXISTS modosito_user varchar(50),
    ADD COLUMN IF NOT EXISTS modositas_datum timestamp,
    ADD COLUMN IF NOT EXISTS isfeldolgozva_netmaster integer,
    ADD COLUMN IF NOT EXISTS isfeldolgozva_tvpx integer,
    ADD COLUMN IF NOT EXISTS partner_id integer,
    ADD COLUMN IF NOT EXISTS sztornozott_szamla_fej_id integer,
    ADD COLUMN IF NOT EXISTS deviza varchar(5),
    ADD COLUMN IF NOT EXISTS fizetesimod integer,
    ADD COLUMN IF NOT EXISTS szamla_datum date,
    ADD COLUMN IF NOT EXISTS fizetes_datum date,
    ADD COLUMN IF NOT EXISTS teljesites_datum date,
    ADD COLUMN IF NOT EXISTS arfolyam double precision,
    ADD COLUMN IF NOT EXISTS szamla_megjegyzes text,
    ADD COLUMN IF NOT EXISTS vallalkozas integer,
    ADD COLUMN IF NOT EXISTS nyelv varchar(5),
    ADD COLUMN IF NOT EXISTS felelos_nev varchar(100),
    ADD COLUMN IF NOT EXISTS isnot_pu_teljesites integer,
    ADD COLUMN IF NOT EXISTS szamla_irany integer,
    ADD COLUMN IF NOT EXISTS kiegyenlites integer,
    ADD COLUMN IF NOT EXISTS tvpx_szamlaszam varchar(30),
    ADD COLUMN IF NOT EXISTS tvpx_szamlakep bytea,
    ADD COLUMN IF NOT EXISTS taskaszam varchar(30),
    ADD COLUMN IF NOT EXISTS nettodev double precision,
    ADD COLUMN IF NOT EXISTS bruttodev double precision,
    ADD COLUMN IF NOT EXISTS nettohuf double precision,
    ADD COLUMN IF NOT EXISTS bruttohuf double precision,
    ADD COLUMN IF NOT EXISTS netmaster_szamla_id bigint,
    ADD COLUMN IF NOT EXISTS szamlaszam varchar(50),
    ADD COLUMN IF NOT EXISTS bizonylatszam varchar(50),
    ADD COLUMN IF NOT EXISTS sztorno_szamla_id bigint,
    ADD COLUMN IF NOT EXISTS kiegyenlitettdev double precision,
    ADD COLUMN IF NOT EXISTS kiegyenlitetthuf double precision,
    ADD COLUMN IF NOT EXISTS utolso_kiegyenlites date;
-- Invoices posted twice before the index held stop the step with their
-- list, changing no row: only the user can tell which of the two rows the
-- other system holds. Run by hand, the check lists them before an update.
CREATE OR REPLACE FUNCTION nm_szamla_fej_kettos_feladasok() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    lista text;
BEGIN
    SELECT string_agg(format('%s (%s. irány, %s sor)', szamla_fej_id, irany, sorok), ', '
                      ORDER BY szamla_fej_id, irany)
      INTO lista
      FROM (SELECT szamla_fej_id, coalesce(szamla_irany, 1) AS irany, count(*) AS sorok
              FROM nm_szamla_fej
             WHERE szamla_tipus IN (1, 3)
             GROUP BY szamla_fej_id, coalesce(szamla_irany, 1)
            HAVING count(*) > 1) d;
    IF lista IS NOT NULL THEN
        RAISE EXCEPTION 'Többször feladott számlák az nm_szamla_fej táblában: %. Számlánként egy sor maradhat: '
                        'törölje azt, amelyik a másik rendszerben nem szerepel, majd futtassa újra a frissítést!', lista;
    END IF;
END $$;
SELECT nm_szamla_fej_kettos_feladasok();
CREATE UNIQUE INDEX ux_nm_szamla_fej_sajat ON nm_szamla_fej (szamla_fej_id, coalesce(szamla_irany, 1))
    WHERE szamla_tipus IN (1, 3);

CREATE TABLE nm_szamla_tetel (
    _kod                     serial PRIMARY KEY,
    _beszurva                timestamp NOT NULL DEFAULT current_timestamp,
    _beszuro_user_kod        integer,
    _feladva                 timestamp,
    _feladas_allapot         varchar(20),
    _feladasi_hiba           text,
    _modositva               timestamp,
    _modosito_user_kod       integer,
    insert_user              varchar(50),
    insert_datum             timestamp,
    feldolgozo_user          varchar(50),
    feldolgozo_datum         timestamp,
    modosito_user            varchar(50),
    modositas_datum          timestamp,
    isfeldolgozva_netmaster  integer,
    isfeldolgozva_tvpx       integer,
    szamla_fej_id            integer NOT NULL,
    szamla_tipus             integer NOT NULL,
    szamla_tetel_id          integer NOT NULL,
    jogcim_id                integer,
    egyseg_tipus             varchar(10),
    egyseg_db                double precision,
    egyseg_ardev             double precision,
    termekdij_kategoria      integer,
    nettodev                 double precision,
    bruttodev                double precision,
    tetel_megjegyzes         text,
    altaskaszam              varchar(30),
    termekdij_suly           double precision,
    termekdij_osszeg         double precision,
    zaradek_szoveg           text,
    netmaster_szamla_id      bigint
);
CREATE INDEX ix_nm_szamla_tetel_fej ON nm_szamla_tetel (szamla_tipus, szamla_fej_id, szamla_tetel_id);

CREATE TABLE nm_szamla_tetel_altaska (
    _kod                     serial PRIMARY KEY,
    _beszurva                timestamp NOT NULL DEFAULT current_timestamp,
    _beszuro_user_kod        integer,
    _feladva                 timestamp,
    _feladas_allapot         varchar(20),
    _feladasi_hiba           text,
    _modositva               timestamp,
    _modosito_user_kod       integer,
    insert_user              varchar(50),
    insert_datum             timestamp,
    feldolgozo_user          varchar(50),
    feldolgozo_datum         timestamp,
    modosito_user            varchar(50),
    modositas_datum          timestamp,
    isfeldolgozva_netmaster  integer,
    szamla_fej_id            integer NOT NULL,
    szamla_tipus             integer NOT NULL,
    szamla_tetel_id          integer NOT NULL,
    altaskaszam              varchar(30),
    kapcsolt_nettodev        double precision,
    taskaszam                varchar(30)
);

-- The log of one invoice posting, written inside its transaction.
CREATE TABLE nm_szamla_naplo (
    _kod        serial PRIMARY KEY,
    _beszurva   timestamp NOT NULL DEFAULT current_timestamp,
    szamla_kod  integer,
    naplo       text
);

-- Partner balances, written by the outside side only, one snapshot a day.
CREATE TABLE nm_kiegyen (
    _kod                        serial PRIMARY KEY,
    partner_id                  integer,
    insert_datum                timestamp,
    fizetes_hatarido            date,
    tartozas_bruttodev          double precision,
    tartozas_bruttohuf          double precision,
    lejart_tartozas_bruttodev   double precision,
    lejart_tartozas_bruttohuf   double precision,
    utolso_utalas_datuma        date,
    nyitottszamla_szamok        text
);
CREATE INDEX ix_nm_kiegyen_partner ON nm_kiegyen (partner_id, insert_datum);
-- The invoice list's joins and conditions on the transfer heads.
CREATE INDEX ix_nm_szamla_fej_szamla ON nm_szamla_fej (szamla_fej_id, szamla_tipus);
CREATE INDEX ix_nm_szamla_fej_partner ON nm_szamla_fej (partner_id, szamla_datum);
-- The partner register's parent-company dialog: the flag and the parent
-- company's partner code (partner.szamla holds the bank account here).
ALTER TABLE partner ADD COLUMN IF NOT EXISTS kiszallitunk boolean NOT NULL DEFAULT false;
ALTER TABLE partner ADD COLUMN IF NOT EXISTS anyaceg integer;
-- The article's product-fee rate of the AXAPTA article file.
ALTER TABLE taskacikkek ADD COLUMN IF NOT EXISTS td numeric(15,4);
-- The partner's own invoices the list and the statistics start from.
CREATE INDEX IF NOT EXISTS ix_szamfo_partner ON szamfo (partner);

-- One customer's accounting link: its article numbers that tariff codes
-- point to, and each tariff code's ledger and VAT codes per region, outgoing
-- and incoming.
CREATE TABLE IF NOT EXISTS kamsa_cikkszamok (
    cikkszam  varchar(50) PRIMARY KEY
);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_kontir_hu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_afakod_hu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_kontir_eu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_afakod_eu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_kontir_egyeb varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_afakod_egyeb varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_be_kontir_hu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_be_afakod_hu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_be_kontir_eu varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_be_afakod_eu varchar(20);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_be_kontir_egyeb varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS qv_be_afakod_egyeb varchar(20);

-- ---- Staging tables read by installation Selund's ERP. A head (material
-- ---- request, production head) carries "exp_elokeszit" in
-- ---- t2o_feladasi_allapot while it is being written; empty means complete.
CREATE TABLE t2o_partner (
    id                    serial PRIMARY KEY,
    t2o_feladasi_allapot  varchar(20),
    tervix_uid            integer,
    delstatus             integer,
    partnernev            varchar(200),
    orszag                varchar(100),
    irsz                  varchar(10),
    varos                 varchar(100),
    utca                  varchar(200),
    adoszam               varchar(30),
    euadoszam             varchar(30),
    cegjegyzszam          varchar(50),
    telszam               varchar(50),
    email                 varchar(200),
    bankszamlaszam        varchar(100),
    credit                integer
);

CREATE TABLE t2o_parcim (
    id                    serial PRIMARY KEY,
    t2o_feladasi_allapot  varchar(20),
    tervix_uid            integer,
    delstatus             integer,
    qc_partnerkod         integer,
    partnercimnev         varchar(200),
    cimtipus              varchar(50),
    orszag                varchar(100),
    irsz                  varchar(10),
    varos                 varchar(100),
    utca                  varchar(200),
    telszam               varchar(50),
    email                 varchar(200)
);

CREATE TABLE t2o_pgyartas (
    id                    serial PRIMARY KEY,
    t2o_feladasi_allapot  varchar(20),
    tervix_uid            integer,
    delstatus             integer,
    taskaszam             varchar(30),
    megnevezes            text,
    bizdatum              timestamp,
    teljdatum             timestamp,
    biztonsagi            integer,
    fsc                   varchar(50),
    kozbesz               integer,
    qc_partnerkod         integer,
    etaskaszam            varchar(30),
    etaskadatum           timestamp,
    qc_allapot            varchar(50),
    megj                  text
);

CREATE TABLE t2o_pgyartet (
    id                    serial PRIMARY KEY,
    t2o_feladasi_allapot  varchar(20),
    fejid                 integer NOT NULL REFERENCES t2o_pgyartas (id),
    tervix_uid            integer,
    delstatus             integer,
    taskaszam             varchar(30),
    rendelesszam          varchar(100),
    teljdatum             timestamp,
    szalldatum            timestamp,
    cikkszam              varchar(80),
    megnevezes            text,
    fotermek              integer,
    tervmenny             double precision,
    me                    varchar(10),
    sszam                 varchar(80),
    megj                  text,
    pgyartasstatusz       integer,
    etaskaszam            varchar(30),
    gyartasiszam          varchar(120)
);

CREATE TABLE t2o_pgyanyagigeny (
    id                    serial PRIMARY KEY,
    t2o_feladasi_allapot  varchar(20),
    tervix_uid            integer,
    taskaszam             varchar(30),
    delstatus             integer,
    anyagcikk             varchar(20),
    anyagnev              varchar(200),
    ivtekercs             integer,
    xmeret                double precision,
    ymeret                double precision,
    zmeret                double precision,
    xvagott               double precision,
    yvagott               double precision,
    fsc                   integer,
    szalir_nya            varchar(10),
    tomeg                 double precision,
    igmenny               double precision,
    igme                  varchar(10),
    etaskaszam            varchar(30),
    megj                  text,
    vagottmenny           double precision
);

-- Work-sheet exports: one head per exported date range, one row per item
-- (two for an item past midnight), and the record of the items exported,
-- which keeps a second export of a range from writing an item again.
CREATE TABLE t2o_pgymunkalapfej (
    id                    serial PRIMARY KEY,
    t2o_feladasi_allapot  varchar(20),
    datumtol              date,
    datumig               date
);

CREATE TABLE t2o_pgymunkalap (
    id                    serial PRIMARY KEY,
    t2o_feladasi_allapot  varchar(20),
    fejid                 integer NOT NULL REFERENCES t2o_pgymunkalapfej (id),
    munkaid               integer,
    taskaszam             varchar(30),
    etaskaszam            varchar(30),
    dolgozo               varchar(20),
    muveletkod            varchar(20),
    gepkod                varchar(20),
    teljdatum             date,
    idotartam             integer,
    kezdido               timestamp,
    vegido                timestamp,
    cikkszam              text,
    geporaba              integer
);

CREATE TABLE t2o_munkalap_exportalt (
    tetel_kod  integer PRIMARY KEY,
    fejid      integer NOT NULL REFERENCES t2o_pgymunkalapfej (id)
);

-- The customer's SAP link: one row per call, with both envelopes whole and
-- the outcome; the call's unique id finds the row again.
CREATE TABLE kvsap_naplo (
    kod             serial PRIMARY KEY,
    idopont         timestamp NOT NULL DEFAULT current_timestamp,
    felh_kod        integer,
    egyedi_id       text NOT NULL UNIQUE,
    info            text,
    eljaras         text,
    iface_azo       text,
    iface_fn        text,
    soap_url        text,
    soap_before     text,
    soap_after      text,
    sikeres         boolean,
    sap_hiba        boolean,
    hibauzenet      text,
    feldolgozatlan  text
);
CREATE INDEX ix_kvsap_naplo_idopont ON kvsap_naplo (idopont);

-- The local copy of SAP's material master, one row per material number,
-- with the history of the changes taken over.
CREATE TABLE kvsap_cikkek (
    MATNR      varchar(40) PRIMARY KEY,
    MTART      varchar(4),
    MAKTX      varchar(40),
    MATKL      varchar(9),
    GEWEI      varchar(3),
    BKLAS      varchar(4),
    VPRSV      varchar(1),
    MEINS      varchar(3),
    BRGEW      numeric(13,3),
    NTGEW      numeric(13,3),
    VOLUM      numeric(13,3),
    frissitve  timestamp DEFAULT clock_timestamp(),
    naplo      text
);

-- Stock vouchers posted to SAP: a voucher head with a row "feladva" is no
-- longer changed.
CREATE TABLE kvsapkeszlet_feladas (
    kod        serial PRIMARY KEY,
    bizfo_kod  integer NOT NULL,
    allapot    varchar(20),
    idopont    timestamp NOT NULL DEFAULT current_timestamp
);
CREATE INDEX ix_kvsapkeszlet_feladas_bizfo ON kvsapkeszlet_feladas (bizfo_kod);

-- The IFS ERP's postings of proforma invoices, one row per proforma: every
-- request and answer with its time, one history line per posting, and the
-- last posting's result.
CREATE TABLE IFSfeladva (
    pszamfo_kod         integer PRIMARY KEY,
    feladasdatum        timestamp,
    requ_XML            text,
    resp_XML            text,
    resp_ResultHist     text,
    resp_Result         varchar(100),
    resp_INVOICE_ID     varchar(100),
    resp_SERIES_ID      varchar(100),
    resp_INVOICE_NO     varchar(100),
    resp_ERROR_TEXT     text,
    resp_ERROR_DETAILS  text,
    resp_Feladva        varchar(20)
);

-- ---- The Navision link (installations 369, 379, 5055 and 999).
-- The local copy of the NAV item master, one row per NAV item number.
CREATE TABLE navcikk (
    kod                    serial PRIMARY KEY,
    No                     varchar(20) NOT NULL UNIQUE,
    No2                    varchar(20),
    Description            varchar(50),
    BaseUnitofMeasure      varchar(10),
    InventoryPostingGroup  varchar(20),
    Length                 numeric(18,4),
    Width                  numeric(18,4),
    Thickness              numeric(18,4),
    Weight                 numeric(18,4),
    UnitCost               numeric(18,4),
    LastDirectCost         numeric(18,4),
    TariffNo               varchar(20),
    ItemTrackingCode       varchar(20),
    x_ins_user             integer,
    x_active               varchar(1) DEFAULT 'Y',
    x_ins_date             timestamp DEFAULT current_timestamp
);

-- Material used in production, one row per recorded quantity; x_if_date is
-- set once NAV took the row as a job movement.
CREATE TABLE navgyartaskozi (
    kod            serial PRIMARY KEY,
    JobNo          varchar(20),
    LineNo         integer,
    DocumentNo     varchar(20),
    Entrytype      integer DEFAULT 0,
    PostingDate    date,
    ItemNo         varchar(20),
    Description    varchar(50),
    Quantity       double precision DEFAULT 0,
    UnitofMeasure  varchar(10),
    UnitAmount     double precision DEFAULT 0,
    Amount         double precision DEFAULT 0,
    Bar            varchar(30),
    CreatorName    varchar(50),
    CostCenter     varchar(20),
    jogcim         varchar(1),
    x_ins_date     timestamp DEFAULT current_timestamp,
    x_ins_user     integer,
    x_if_date      timestamp,
    locationcode   varchar(10),
    packid         varchar(32)
);
CREATE INDEX navgyartaskozi_jobno ON navgyartaskozi (JobNo);

-- Every record NAV accepted: its element and NAV key, the answer's result
-- element, and the program's row it came from. A document's pack id and
-- whether the pack was posted let a resend reuse the pack and skip the
-- lines NAV already holds.
CREATE TABLE navision_feladas (
    kod           serial PRIMARY KEY,
    if_nev        varchar(300),
    if_key        varchar(300),
    info          varchar(100),
    tervix_tabla  varchar(100),
    tervix_kod    integer,
    x_ins_user    integer,
    x_ins_date    timestamp DEFAULT current_timestamp,
    packid        varchar(32)
);
CREATE INDEX navision_feladas_tervix ON navision_feladas (tervix_tabla, tervix_kod);

-- Installation 114's text-file exports to its business system: the
-- system's article number of a job category, a tariff number and a
-- product-fee category, and the system's code of a production machine.
ALTER TABLE taskateg ADD COLUMN IF NOT EXISTS kamsa_cikkszam varchar(50);
ALTER TABLE vtsz ADD COLUMN IF NOT EXISTS kamsa_cikkszam varchar(50);
ALTER TABLE termekdij ADD COLUMN IF NOT EXISTS kamsa_cikkszam varchar(50);
ALTER TABLE mgep ADD COLUMN IF NOT EXISTS kamsakod varchar(25);
-- A machine's own code, naming it in the job-bag export of test installations.
ALTER TABLE mgep ADD COLUMN IF NOT EXISTS revokod varchar(25);

-- Installations 238 and 240: job bags imported from the customer's order
-- system (solution id, lot = rendszam, line number), the panel's product
-- fields, the template mark of a part number, and the article number of a
-- material charge the panel writes.
ALTER TABLE taska ADD COLUMN IF NOT EXISTS importalt boolean NOT NULL DEFAULT false;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS sablonkent boolean NOT NULL DEFAULT false;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS solutionid integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS linenum integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS borito varchar(50);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS vanborito boolean NOT NULL DEFAULT false;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS dobozban integer;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS dobozsuly double precision;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS arab boolean NOT NULL DEFAULT false;
ALTER TABLE taska ADD COLUMN IF NOT EXISTS vomba_reference varchar(100);
ALTER TABLE taska ADD COLUMN IF NOT EXISTS vomba_ean varchar(50);
CREATE INDEX IF NOT EXISTS ix_taska_vjb_code ON taska (code) WHERE sablonkent;
-- The part's customer item number on a charge made from the customer's
-- system; not "cikkszam", which would shadow the article's number in the
-- queries that join the article to terhel.*.
ALTER TABLE terhel ADD COLUMN IF NOT EXISTS vjb_cikkszam varchar(50);

-- Order changes the customer's system writes: quantity and due date of a
-- job (solution id, lot, line number). tervixprocessed "Y" once handled
-- here; incidens_taskak the job numbers it was applied to ("[n], [m]"),
-- incidens_naplo the log of its handling.
CREATE TABLE ms_orders (
    id               serial PRIMARY KEY,
    createdon        timestamp DEFAULT current_timestamp,
    solutionid       integer,
    lot              varchar(100),
    linenum          integer,
    description      varchar(200),
    orderstatus      varchar(10),
    quantity         double precision,
    quantitychanged  char(1),
    duedate          timestamp,
    duedatechanged   char(1),
    tervixprocessed  char(1),
    incidens_taskak  text,
    incidens_naplo   text
);
CREATE INDEX ix_ms_orders_job ON ms_orders (lot, solutionid, linenum);

-- The machines' status reports of a job, written by the customer's system.
CREATE TABLE statuslog (
    kod       serial PRIMARY KEY,
    ido       timestamp,
    taskaszam varchar(30),
    gep       integer,
    dolgozo   integer,
    status    varchar(10),
    ok        boolean,
    muvelet   integer,
    memo      text
);
CREATE INDEX ix_statuslog_taskaszam ON statuslog (taskaszam, ido);

-- Installation 364's requisition service: the requisition ids fetched from
-- it, and the states of job bags reported to it (allapot "feladva" once the
-- service took the row; a row not yet sent is sent again at the next close).
CREATE TABLE qelt_igenylista (
    igeny_azo   varchar(50) PRIMARY KEY,
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT current_timestamp
);
CREATE INDEX ix_qelt_igenylista_datum ON qelt_igenylista (x_ins_date);
CREATE TABLE qelt_taska_igeny_allapotok (
    kod         serial PRIMARY KEY,
    taska_kod   integer,
    igeny_azo   varchar(50),
    statusz     varchar(100),
    keszultseg  integer,
    indoklas    text,
    allapot     varchar(20),
    feladva     timestamp,
    x_ins_user  integer
);
CREATE INDEX ix_qelt_taska_igeny_allapotok_taska ON qelt_taska_igeny_allapotok (taska_kod, kod);

-- Installation 431's outside paper-stock system: the identity of every job
-- bag as that system knows it (rows only added; a job bag's newest row is
-- the state it holds), and the paper stock files it loads. The rows of one
-- file share its name and time stamp; a name can come again on another day.
CREATE TABLE pelmos_dzum_taskainfo (
    kod        serial PRIMARY KEY,
    taska_kod  integer,
    taskaszam  varchar(30),
    cim        text
);
CREATE INDEX ix_pelmos_dzum_taskainfo_taska ON pelmos_dzum_taskainfo (taska_kod, kod);
CREATE TABLE pelmos_dzum_if_papirkeszlet (
    fajlnev             varchar(250),
    fajl_datum          timestamp,
    raktar_kod          varchar(30),
    raktar_nev          varchar(100),
    papir_kod           varchar(50),
    papir_nev           varchar(250),
    akt_szabad_keszlet  double precision
);
CREATE INDEX ix_pelmos_dzum_if_papirkeszlet_fajl ON pelmos_dzum_if_papirkeszlet (fajl_datum, fajlnev);

-- ---- The Dodez ERP link (installation 364). Its options, with the values
-- ---- taken when nothing else is set; the two passwords are stored protected.
INSERT INTO tervixparams (opcionev, ertek) VALUES
    ('KV.Dodez.AlapURL', ''),
    ('KV.Dodez.CondDBAlias', ''),
    ('KV.Dodez.ConDBUserName', 'TERVIX'),
    ('KV.Dodez.ConDBPwd', ''),
    ('KV.Dodez.DBAlias', 'qelt_koravex_Dodez3s'),
    ('KV.Dodez.DBUserName', 'TERVIX'),
    ('KV.Dodez.DBPwd', ''),
    ('KV.Dodez.PartnerKod', '0'),
    ('KV.Dodez.AlapURI', '/L3sInterfaceSOAPServer/soap/IL3sInterfaceSOAPServer'),
    ('KV.Dodez.KozosURI', '/L3sInterfaceSOAPServer_Kozos/soap/IL3sInterfaceSOAPServer_Kozos'),
    ('KV.Dodez.KeszletURI', '/L3sInterfaceSOAPServer_Keszlet/soap/IL3sInterfaceSOAPServer_Keszlet'),
    ('KV.Dodez.CikkURI', '/L3sInterfaceSOAPServer_Cikk/soap/IL3sInterfaceSOAPServer_Cikk'),
    ('KV.Dodez.UgyfelURI', '/L3sInterfaceSOAPServer_Kozos/soap/IL3sInterfaceSOAPServer_Ugyfel'),
    ('KV.Dodez.ME.Atvaltas', 'ív=IV'),
    ('KV.Dodez.KeszletMozgasok', ''),
    ('KV.Dodez.CAFajl', '')
ON CONFLICT DO NOTHING;

-- Stock vouchers posted to Dodez, one row per voucher and target: written
-- ("kuldes") before the voucher is sent and completed with Dodez's answer
-- ("feladva"), so a voucher whose answer was lost is never sent again.
CREATE TABLE dodez_bizonylat_feladas (
    kod           serial PRIMARY KEY,
    bizfo_kod     integer NOT NULL,
    cel           varchar(20) NOT NULL DEFAULT 'DODEZ',
    allapot       varchar(20) NOT NULL DEFAULT 'kuldes',
    idopont       timestamp NOT NULL DEFAULT current_timestamp,
    valasz_ido    timestamp,
    dodez_biz_id  integer,
    valasz        text,
    felh_kod      integer,
    UNIQUE (bizfo_kod, cel)
);
