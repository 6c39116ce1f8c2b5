-- Partners, CRM and projects.
SET client_min_messages = warning;

-- Partners: the partner register (customers, suppliers, subcontractors).
CREATE SEQUENCE partner_code_seq;
CREATE TABLE partner (
    code               integer PRIMARY KEY DEFAULT nextval('partner_code_seq'),
    company            varchar(200),
    zip                varchar(10),
    city               varchar(100),
    street             varchar(200),
    orszag             varchar(100),
    iso_orszagkod      varchar(2),
    orszagtipus        integer NOT NULL DEFAULT 0,
    adoszam            varchar(30),
    cg                 varchar(50),
    ugyvezeto          varchar(100),
    ceg                varchar(200),
    isz                varchar(10),
    utca               varchar(200),
    varos              varchar(100),
    email              varchar(200),
    szamlaemail        varchar(200),
    sms                varchar(50),
    tel                varchar(50),
    fax                varchar(50),
    bank               varchar(100),
    szamla             varchar(50),
    moltrane_support   boolean NOT NULL DEFAULT false,
    cegkod             integer,
    engedely           integer NOT NULL DEFAULT 0,
    hitelkeret         bigint,
    tartozas           bigint,
    nap                integer,
    fizmod             integer,
    ugyintezo          integer,
    belsos             integer,
    aszf               boolean NOT NULL DEFAULT false,
    aszflejar          date,
    alap_raklap        integer,
    raklapmagassag     numeric(12,2),
    cimke              integer,
    karuarlista        integer,
    par_ktgkateg       integer,
    partmintip_kod     integer,
    -- credit rating: evaluation exists (1/0), company and procedure ratings,
    -- balance-sheet figures and the background notes
    partmintipus_cegmin integer,
    partcegmin_kod     integer,
    partcegmin_datum   date,
    parteljmin_kod     integer,
    parteljmin_datum   date,
    parteljmin_memo    text,
    ps_sajatvelemeny   text,
    ps_arbevetel       double precision,
    ps_arbevetel_memo  text,
    ps_eredmeny        double precision,
    ps_sajateszkoz     double precision,
    ps_egyebeszkoz     double precision,
    ps_megjegyzes      text,
    ps_indoklas_fizhat text,
    ps_datum           date,
    ps_cegtev_kod      integer,
    ps_cegtev_memo     text,
    ps_ceghonnantudrolunk_kod  integer,
    ps_ceghonnantudrolunk_memo text,
    ps_webminosites_kod  integer,
    ps_webminosites_memo text,
    kulsokonyv_partner_kod integer,
    -- currency, pallet header and important-partner mark of new job bags
    dev                varchar(5),
    raklapfo           integer,
    vip                boolean NOT NULL DEFAULT false,
    qc_nyomdakod       varchar(50),
    tekmod             text,
    fotojel            text,
    dudakod            integer,
    dudakulso          numeric(12,2),
    par_tekpld         numeric(15,2),
    duda               integer,
    egyeb              double precision NOT NULL DEFAULT 0,
    jut1               double precision NOT NULL DEFAULT 0,
    jut3               double precision NOT NULL DEFAULT 0,
    lfed               boolean NOT NULL DEFAULT false,
    fed                integer NOT NULL DEFAULT 0,
    fedanyag           integer NOT NULL DEFAULT 0,
    fedalv             integer NOT NULL DEFAULT 0,
    jutalek            double precision NOT NULL DEFAULT 0,
    teknyommemo        text,
    szallengmemo       text,
    tobbletinfo        text,
    szamlamemo         text,
    alvmemo            text,
    elomemo            text,
    kotmemo            text,
    nyommemo           text,
    szallmemo          text,
    taskamemo          text,
    szedesinfo         text,
    megj               text,
    web                varchar(200),
    memo               text,
    rogzitette         varchar(100),
    rogzitve           timestamp DEFAULT current_timestamp,
    x_ins_user         integer,
    x_ins_date         timestamp DEFAULT current_timestamp,
    x_mod_user         integer,
    x_mod_date         timestamp,
    x_del_user         integer,
    x_del_date         timestamp,
    -- TRUE marks a deleted partner; partners are never removed
    x_aktiv            boolean NOT NULL DEFAULT false,
    -- register: general data
    ifs_partner_kod    varchar(50),
    dodez_ugyfel_kod   varchar(50),
    par_edi_glnkod     varchar(20),
    jdf_feladasi_mod   integer,
    vevokod            varchar(50),
    sc_nyomdakod       integer,
    par_rootdir        text,
    smskuldes          boolean NOT NULL DEFAULT false,
    emailkuldes        boolean NOT NULL DEFAULT false,
    lskod              varchar(50),
    solutionid         varchar(50),
    fas1               varchar(50),
    fas2               varchar(50),
    fas3               varchar(50),
    sajatsorszam       boolean NOT NULL DEFAULT false,
    sorszamelo         varchar(20),
    sorszamkov         varchar(20),
    -- register: commerce
    maxjutalek         double precision NOT NULL DEFAULT 0,
    ajanlatemail       text,
    egyeztetes         boolean NOT NULL DEFAULT false,
    poszam             boolean NOT NULL DEFAULT false,
    szallitas_szamlazando boolean NOT NULL DEFAULT false,
    kamionos           boolean NOT NULL DEFAULT false,
    par_tobbletperc    numeric(8,2),
    par_levelanyaggal  boolean NOT NULL DEFAULT false,
    par_levelsablon    integer NOT NULL DEFAULT 0,
    karucikkprefix     varchar(20),
    par_progszin       integer NOT NULL DEFAULT -1,
    cimkekod           integer,
    nyomdaszallit      boolean NOT NULL DEFAULT false,
    eszamla            boolean NOT NULL DEFAULT false,
    szallitosablon     integer,
    muszaki            integer,
    par_szallitora     text,
    par_minbizkell     boolean NOT NULL DEFAULT false,
    par_minbizkod      integer,
    par_toldasinfo     text,
    -- register: billing
    szekhely           varchar(200),
    par_edi_szamlaglnkod varchar(20),
    par_fizhatmod      integer,
    cfizmod            varchar(100),
    eszamlatipus       integer NOT NULL DEFAULT 0,
    banknev            varchar(100),
    csoportadoszam     varchar(30),
    par_adoszamnavvalid boolean NOT NULL DEFAULT false,
    szamlasablon       integer,
    szamlara           text,
    szamlafigyel       text,
    tures              integer,
    smsnap             integer,
    emailnap           integer,
    utalashoz          varchar(100),
    vendrik_elszamolasi_mod varchar(20),
    par_kulcs_fokonyvi_szam_0 varchar(30),
    par_kulcs_fokonyvi_szam_1 varchar(30),
    -- register: stamp orders of one installation
    arralszall         boolean NOT NULL DEFAULT false,
    havi               boolean NOT NULL DEFAULT false,
    posta              boolean NOT NULL DEFAULT false,
    lszamla            boolean NOT NULL DEFAULT false,
    eng                numeric(12,4),
    kiszallit          integer,
    keszletpartner     integer,
    belyegzokateg      varchar(30),
    arlista            integer,
    -- register: the customer-specific group of one installation
    par_brv_filemaker_id varchar(50),
    par_brv_price_code varchar(50),
    par_brv_delivery_term varchar(10),
    par_brv_transport_time varchar(50),
    par_brv_import_memo text,
    par_brv_plant      varchar(100),
    par_brv_unloading_point varchar(100),
    par_brv_rovidnev   varchar(50),
    par_brv_gyartas    boolean NOT NULL DEFAULT false,
    par_brv_szallitas  boolean NOT NULL DEFAULT false,
    par_brv_szamlazas  boolean NOT NULL DEFAULT false,
    -- a supplier's ordering settings: addressee contact (nev.kod), separate e-mail
    -- address and order letter template (levelsablon.id)
    par_rendel_nev     integer,
    par_rendel_email   varchar(200),
    par_rendel_sablonkod integer,
    -- the supplier's default purchase order letter template (levelsablon.id), 0: none
    par_rendsablon     integer NOT NULL DEFAULT 0
);
ALTER SEQUENCE partner_code_seq OWNED BY partner.code;

-- Partners: the contacts of the partners.
CREATE SEQUENCE nev_kod_seq;
CREATE TABLE nev (
    kod             integer PRIMARY KEY DEFAULT nextval('nev_kod_seq'),
    partner         integer,
    nev             varchar(100),
    beosztas        varchar(100),
    szerepkor       varchar(100),
    -- the contact's role in the press workflow (a JDF contact type)
    heidi_szerepkor varchar(50),
    nyelv           varchar(10),
    isz             varchar(10),
    utca            varchar(200),
    varos           varchar(100),
    email           varchar(200),
    tel             varchar(50),
    tel2            varchar(50),
    mobil           varchar(50),
    fax             varchar(50),
    alapertelmezett boolean NOT NULL DEFAULT false,
    memo            text,
    portalkod       integer NOT NULL DEFAULT 0,   -- the same person's id on the web-to-print portal; 0: not linked
    nev_szerepkor   integer,
    nevnap          varchar(100),
    keresztnev      varchar(50),
    szulnap         date,
    torolt          boolean NOT NULL DEFAULT false,
    x_ins_user      integer,
    x_ins_date      timestamp DEFAULT current_timestamp,
    x_mod_user      integer,
    x_mod_date      timestamp,
    x_del_user      integer,
    x_del_date      timestamp,
    x_aktiv         boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE nev_kod_seq OWNED BY nev.kod;
CREATE INDEX ix_nev_partner ON nev (partner);

-- Projects: a project groups quotes and job bags of one partner.
CREATE SEQUENCE project_kod_seq;
CREATE TABLE project (
    kod         integer PRIMARY KEY DEFAULT nextval('project_kod_seq'),
    cim         text,
    allapot     integer,
    partnerkod  integer,
    nev         integer,
    gazdakod    integer,
    -- responsible: 0 a user, 1 a user group
    felelostipus integer NOT NULL DEFAULT 0,
    feleloskod  integer,
    tipuskod    integer,
    rendszam    varchar(100),
    elkeszult   integer NOT NULL DEFAULT 0,
    hatarido    timestamp,
    leiras      text,
    belso       text,
    lezarasmemo text,
    lezart      boolean NOT NULL DEFAULT false,
    lezarta     integer,
    lezarva     timestamp,
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT current_timestamp,
    x_mod_user  integer,
    x_mod_date  timestamp,
    x_del_user  integer,
    x_del_date  timestamp,
    x_aktiv     boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE project_kod_seq OWNED BY project.kod;

-- Partners: partner categories with their outstanding-debt limit.
CREATE SEQUENCE part_mintipus_kod_seq;
CREATE TABLE part_mintipus (
    kod          integer PRIMARY KEY DEFAULT nextval('part_mintipus_kod_seq'),
    kintlevoseg  bigint,
    -- allowed overdue amount of the category
    lejart       integer,
    -- the rating type's code and name
    minosites_kod  varchar(20),
    minosites_nev  varchar(100)
);
ALTER SEQUENCE part_mintipus_kod_seq OWNED BY part_mintipus.kod;

-- Partner addresses, dispatch addresses, labels and the partner search.
-- The addresses of a partner (delivery sites, branches, billing addresses);
-- at most one default per partner.
CREATE SEQUENCE partcimek_kod_seq;
CREATE TABLE partcimek (
    kod                         integer PRIMARY KEY DEFAULT nextval('partcimek_kod_seq'),
    partner                     integer NOT NULL,
    ceg                         varchar(200),
    isz                         varchar(10),
    varos                       varchar(100),
    utca                        varchar(200),
    kontakt                     varchar(100),
    tel                         varchar(50),
    adoszam                     varchar(30),
    belso                       text,
    memo                        text,
    orszagkod2                  varchar(2),
    pacm_orszag                 varchar(100),
    alapertelmezett             boolean NOT NULL DEFAULT false,
    partc_edi_glnkod            varchar(20),
    partc_edi_ideszamlaz        boolean NOT NULL DEFAULT false,
    pacm_brv_filemaker_id       varchar(50),
    pacm_brv_plant              varchar(50),
    pacm_brv_unloading_point    varchar(50),
    pacm_brv_import_memo        text,
    pacm_brv_rovidnev           varchar(50),
    pacm_brv_het_fordulok       integer,
    pacm_brv_ez_szamlazasi_cim  boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE partcimek_kod_seq OWNED BY partcimek.kod;
CREATE INDEX ix_partcimek_partner ON partcimek (partner);
CREATE UNIQUE INDEX ux_partcimek_alapertelmezett ON partcimek (partner) WHERE alapertelmezett;

-- The dispatch addresses of the rubber-stamp orders.
CREATE SEQUENCE parcimek_kod_seq;
CREATE TABLE parcimek (
    kod      integer PRIMARY KEY DEFAULT nextval('parcimek_kod_seq'),
    partner  integer NOT NULL,
    ceg      varchar(200),
    isz      varchar(10),
    varos    varchar(100),
    utca     varchar(200)
);
ALTER SEQUENCE parcimek_kod_seq OWNED BY parcimek.kod;
CREATE INDEX ix_parcimek_partner ON parcimek (partner);

-- The labels of a partner: dictionary entries of filter "ptipus".
CREATE SEQUENCE parttip_kod_seq;
CREATE TABLE parttip (
    kod      integer PRIMARY KEY DEFAULT nextval('parttip_kod_seq'),
    partner  integer NOT NULL,
    tipus    integer NOT NULL
);
ALTER SEQUENCE parttip_kod_seq OWNED BY parttip.kod;
CREATE INDEX ix_parttip_partner ON parttip (partner);
CREATE INDEX ix_parttip_tipus ON parttip (tipus);

-- The contact search matches names, e-mail addresses and telephone numbers
-- anywhere in the text.
CREATE EXTENSION IF NOT EXISTS pg_trgm;
CREATE INDEX ix_nev_nev_trgm ON nev USING gin (nev gin_trgm_ops);
CREATE INDEX ix_nev_email_trgm ON nev USING gin (email gin_trgm_ops);
CREATE INDEX ix_nev_tel_trgm ON nev USING gin (tel gin_trgm_ops);
CREATE INDEX ix_nev_tel2_trgm ON nev USING gin (tel2 gin_trgm_ops);
CREATE INDEX ix_nev_mobil_trgm ON nev USING gin (mobil gin_trgm_ops);
CREATE INDEX ix_nev_fax_trgm ON nev USING gin (fax gin_trgm_ops);

-- Company-registry figures of a partner (revenue, head count).
CREATE TABLE partbisnode (
    partnerkod  integer PRIMARY KEY,
    arbevetel   numeric(18,2),
    letszam     integer,
    rovidnev                 varchar(250),
    bejegyzettnev            varchar(2048),
    alapitas_datuma          varchar(30),
    negativ_esemeny_statusz  boolean,
    tarsasagi_forma          varchar(250),
    tarsasagi_forma_kod      integer,
    cegstatusz               varchar(50),
    bejegyzes_datuma         varchar(30),
    jegyzett_toke_ertek      double precision,
    jegyzett_toke_devnem     varchar(10),
    fotevekenyseg_datum      timestamp,
    fotevekenyseg_leiras     varchar(500),
    fotevekenyseg_teaor      varchar(20),
    fotevekenyseg_tipus      varchar(50),
    bejegyzettcim_orszag     varchar(100),
    bejegyzettcim_irsz       varchar(20),
    bejegyzettcim_varos      varchar(250),
    bejegyzettcim_cim        varchar(500),
    email                    varchar(250),
    ksh_szamjel              varchar(50),
    kozossegi_adoszam        varchar(30),
    pclink                   varchar(500),
    reszletek                text,
    lekeres                  timestamp DEFAULT current_timestamp
);

-- Partner statistics: financial documents of partners, web-shop products and their permissions.
CREATE SEQUENCE penzugyi_stat_fajlok_kod_seq;
CREATE TABLE penzugyi_stat_fajlok (
    kod         integer PRIMARY KEY DEFAULT nextval('penzugyi_stat_fajlok_kod_seq'),
    partner_kod integer NOT NULL,
    tipus_kod   integer NOT NULL DEFAULT 1,
    nev         varchar(200),
    datum       date,
    fajlnev     varchar(260),
    fajl        bytea
);
ALTER SEQUENCE penzugyi_stat_fajlok_kod_seq OWNED BY penzugyi_stat_fajlok.kod;
CREATE INDEX ix_penzugyi_stat_fajlok_partner ON penzugyi_stat_fajlok (partner_kod);

CREATE TABLE vnd_cikk (
    vndcikk_cikkszam  varchar(50) PRIMARY KEY,
    vndcikk_nev       varchar(200),
    focsoportnev      varchar(100),
    csoportnev        varchar(100)
);
CREATE SEQUENCE vnd_cikkpartner_kod_seq;
CREATE TABLE vnd_cikkpartner (
    vndcp_kod      integer PRIMARY KEY DEFAULT nextval('vnd_cikkpartner_kod_seq'),
    vndcp_partner  integer NOT NULL,
    vndcp_cikkszam varchar(50) NOT NULL,
    UNIQUE (vndcp_partner, vndcp_cikkszam)
);
ALTER SEQUENCE vnd_cikkpartner_kod_seq OWNED BY vnd_cikkpartner.vndcp_kod;

-- Partner register: the list order, the name search and the satellite tables
-- of one partner.
CREATE EXTENSION IF NOT EXISTS pg_trgm;
-- The register lists partners by name in Hungarian order, from the typed text on.
CREATE INDEX ix_partner_company_hu ON partner (company COLLATE "hu-HU-x-icu", code);
-- Infix name search (anywhere in the name).
CREATE INDEX ix_partner_company_trgm ON partner USING gin (company gin_trgm_ops);
CREATE INDEX ix_partner_adoszam ON partner (adoszam);

-- Commission rights of users on a partner for a date range.
CREATE TABLE parjog (
    id       serial PRIMARY KEY,
    partner  integer NOT NULL,
    userkod  integer,
    tol      date,
    ig       date,
    jutalek  double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_parjog_partner ON parjog (partner);

-- Product-fee declarations of a partner; x_aktiv TRUE means live here.
CREATE TABLE tdnyilatkozatok (
    kod                serial PRIMARY KEY,
    partner            integer NOT NULL,
    nev                varchar(200),
    termekdijkategoria integer,
    idoszakos          boolean NOT NULL DEFAULT false,
    datumtol           date,
    datumig            date,
    tdny_cskjelleg     integer,
    tdny_cskpenzugy    integer,
    tdny_csktipusok    text,
    megjegyzes         text,
    x_aktiv            boolean NOT NULL DEFAULT true,
    x_del_user         integer,
    x_del_date         timestamp
);
CREATE INDEX ix_tdnyilatkozatok_partner ON tdnyilatkozatok (partner);

-- Flexo machines of a partner (pfg_partner -1: the shop's own machine
-- types); pfg_x_aktiv TRUE means live.
CREATE TABLE parflxgep (
    pfg_kod             serial PRIMARY KEY,
    pfg_partner         integer NOT NULL,
    pfg_nev             varchar(100),
    pfg_felfogatasmod   integer,
    pfg_feszitolecmod   integer,
    pfg_felepitmeny     numeric(10,3),
    pfg_maxszel         numeric(10,2),
    pfg_torzitas        numeric(10,4),
    pfg_memo            text,
    -- the shop's own machine types (pfg_partner -1) of the cliché sets:
    -- plate and base thickness (mm), template cliché names one a line, and
    -- how many of the first template clichés carry the photo mark
    pfg_klisevastagsag  numeric(10,3),
    pfg_ragvastagsag    numeric(10,3),
    pfg_sablonklise     text,
    pfg_sablonfoto      integer NOT NULL DEFAULT 0,
    pfg_x_aktiv         boolean NOT NULL DEFAULT true
);
CREATE INDEX ix_parflxgep_partner ON parflxgep (pfg_partner);

-- Default warehouse fees of a partner; only the active row counts.
CREATE TABLE mrpartnerdijak (
    kod               serial PRIMARY KEY,
    partner           integer NOT NULL,
    aktiv             boolean NOT NULL DEFAULT true,
    raktarmozgas_huf  numeric(15,2),
    komissio_huf      numeric(15,2),
    napidij_huf       numeric(15,2),
    x_ins_user        integer,
    x_ins_date        timestamp DEFAULT current_timestamp
);
CREATE INDEX ix_mrpartnerdijak_partner ON mrpartnerdijak (partner);

-- The users' own lists of partners.
CREATE TABLE kedvencpartner (
    userkod  integer NOT NULL,
    partner  integer NOT NULL,
    PRIMARY KEY (userkod, partner)
);

-- Companies of the print-shop network a partner can be linked to.
CREATE TABLE tvxconceg (
    kod      integer PRIMARY KEY,
    nev      varchar(200),
    adoszam  varchar(30)
);

-- Label templates of job bags (the commerce page names them; the dispatch
-- prints them): page and label layout, or a raw label-printer script.
CREATE TABLE etikettfo (
    kod   serial PRIMARY KEY,
    nev   varchar(100),
    alap  boolean NOT NULL DEFAULT false,
    -- 0 job-bag (bundle) labels, 1 roll labels, 2 box labels
    etfo_tipus integer NOT NULL DEFAULT 1,
    etfo_x_aktiv boolean NOT NULL DEFAULT true,
    csoport    integer,
    papirnev   varchar(100),
    papirx     integer,
    papiry     integer,
    orient     integer NOT NULL DEFAULT 0,
    margofent  integer NOT NULL DEFAULT 0,
    margolent  integer NOT NULL DEFAULT 0,
    margobal   integer NOT NULL DEFAULT 0,
    margojobb  integer NOT NULL DEFAULT 0,
    palyaszam  integer NOT NULL DEFAULT 1,
    palyaszel  integer NOT NULL DEFAULT 0,
    cimkeperlap integer NOT NULL DEFAULT 1,
    kep        boolean NOT NULL DEFAULT false,
    kepx       integer NOT NULL DEFAULT 0,
    fontname   varchar(50),
    fontsize   integer,
    fontstyle  varchar(3),
    datumformatum varchar(30),
    nyomtato   varchar(200),
    etfo_prnbol boolean NOT NULL DEFAULT false,
    etfo_prnfile text,
    etfo_konvertstring boolean NOT NULL DEFAULT false
);

-- Pallet and package labels: each names its label layout.
CREATE TABLE cimke (
    kod      serial PRIMARY KEY,
    etikett  integer
);

-- CRM: the entries recorded about partners (events, tasks), threaded by elozmeny.
CREATE SEQUENCE crm_kod_seq;
CREATE TABLE crm (
    kod           integer PRIMARY KEY DEFAULT nextval('crm_kod_seq'),
    partner       integer,
    nev           integer,
    userkod       integer,
    "user"        integer,
    kelt          timestamp DEFAULT current_timestamp,
    datum         date DEFAULT current_date,
    cim           varchar(50),
    memo          text,
    terulet       integer,
    adattipus     smallint NOT NULL DEFAULT 0,
    adat          varchar(15),
    followup      boolean NOT NULL DEFAULT false,
    followupdate  date,
    followupuser  integer,
    feladattipus  integer NOT NULL DEFAULT 0,
    fontos        integer NOT NULL DEFAULT 12320699,
    elozmeny      integer NOT NULL DEFAULT 0,
    lezarta       integer,
    lezarva       timestamp,
    vegekod       integer
);
ALTER SEQUENCE crm_kod_seq OWNED BY crm.kod;
CREATE INDEX ix_crm_partner ON crm (partner);
CREATE INDEX ix_crm_adat ON crm (adattipus, adat);

-- Projects: milestone templates, milestones, fixed participants, efforts and
-- the effort articles; and the rows of other subsystems a project lists.
CREATE SEQUENCE prj_milestoneok_kod_seq;
CREATE TABLE prj_milestoneok (
    kod                 integer PRIMARY KEY DEFAULT nextval('prj_milestoneok_kod_seq'),
    nev                 varchar(100) NOT NULL CHECK (btrim(nev) <> ''),
    szin                integer NOT NULL DEFAULT -1,
    -- new responsible when the milestone becomes current: 0 no change,
    -- 1 the project owner, 2 a user, 3 a group
    felelostipus        integer NOT NULL DEFAULT 0,
    felelos_userkod     integer,
    felelos_csoportkod  integer
);
ALTER SEQUENCE prj_milestoneok_kod_seq OWNED BY prj_milestoneok.kod;

CREATE SEQUENCE prj_milestone_kod_seq;
CREATE TABLE prj_milestone (
    kod           integer PRIMARY KEY DEFAULT nextval('prj_milestone_kod_seq'),
    projectkod    integer NOT NULL,
    milestonekod  integer,
    sorrend       integer NOT NULL DEFAULT 0,
    elkeszult     integer NOT NULL DEFAULT 0,
    napok         integer NOT NULL DEFAULT 0,
    hatarido      timestamp,
    fixhatarido   boolean NOT NULL DEFAULT false,
    tervhatarido  timestamp,
    lezart        boolean NOT NULL DEFAULT false,
    lezarva       timestamp,
    x_ins_user    integer
);
ALTER SEQUENCE prj_milestone_kod_seq OWNED BY prj_milestone.kod;
CREATE INDEX ix_prj_milestone_project ON prj_milestone (projectkod, sorrend);
CREATE INDEX ix_prj_milestone_milestonekod ON prj_milestone (milestonekod);

CREATE SEQUENCE prj_resztvevo_kod_seq;
CREATE TABLE prj_resztvevo (
    kod           integer PRIMARY KEY DEFAULT nextval('prj_resztvevo_kod_seq'),
    projectkod    integer NOT NULL,
    -- 0 a user (felhasznalo.kod), 1 a contact (nev.kod)
    tipuskod      integer NOT NULL DEFAULT 0,
    resztvevokod  integer NOT NULL,
    megjegyzes    text,
    x_ins_user    integer
);
ALTER SEQUENCE prj_resztvevo_kod_seq OWNED BY prj_resztvevo.kod;
CREATE INDEX ix_prj_resztvevo_project ON prj_resztvevo (projectkod);

CREATE SEQUENCE proofcikk_kod_seq;
CREATE TABLE proofcikk (
    kod         integer PRIMARY KEY DEFAULT nextval('proofcikk_kod_seq'),
    megnevezes  varchar(200),
    me          varchar(20),
    ar          numeric(15,2) NOT NULL DEFAULT 0,
    vtsz        varchar(20)
);
ALTER SEQUENCE proofcikk_kod_seq OWNED BY proofcikk.kod;

CREATE SEQUENCE prj_raforditas_kod_seq;
CREATE TABLE prj_raforditas (
    kod         integer PRIMARY KEY DEFAULT nextval('prj_raforditas_kod_seq'),
    projectkod  integer NOT NULL,
    proofkod    integer,
    ar          numeric(15,2) NOT NULL DEFAULT 0,
    db          numeric(15,2) NOT NULL DEFAULT 0,
    ido         numeric(10,2) NOT NULL DEFAULT 0,
    megjegyzes  text,
    rogzitette  varchar(100),
    rogzitve    timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE prj_raforditas_kod_seq OWNED BY prj_raforditas.kod;
CREATE INDEX ix_prj_raforditas_project ON prj_raforditas (projectkod);

-- Lines of incoming invoices by job bag (taska: the job-bag number).
CREATE SEQUENCE bszamal_kod_seq;
CREATE TABLE bszamal (
    kod      integer PRIMARY KEY DEFAULT nextval('bszamal_kod_seq'),
    bszamfo  integer NOT NULL,
    taska    varchar(30),
    nev      text,
    db       numeric(15,2) NOT NULL DEFAULT 0,
    me       varchar(20),
    netto    numeric(15,4) NOT NULL DEFAULT 0,
    afa      numeric(7,2),
    -- what the line is booked to: type 2 is a subcontract order (adat: alvrend.kod)
    adattipus integer NOT NULL DEFAULT 0,
    adat     integer
);
ALTER SEQUENCE bszamal_kod_seq OWNED BY bszamal.kod;
CREATE INDEX ix_bszamal_taska ON bszamal (taska);

-- Post-calculation: other items and invoices of a job bag (taska: szam).
CREATE SEQUENCE ukalvall_kod_seq;
CREATE TABLE ukalvall (
    kod         integer PRIMARY KEY DEFAULT nextval('ukalvall_kod_seq'),
    taska       integer NOT NULL,
    datum       date,
    szamlaszam  varchar(50),
    megnevezes  text,
    ertek       numeric(15,2) NOT NULL DEFAULT 0,
    db          numeric(15,2) NOT NULL DEFAULT 0
);
ALTER SEQUENCE ukalvall_kod_seq OWNED BY ukalvall.kod;
CREATE INDEX ix_ukalvall_taska ON ukalvall (taska);

CREATE SEQUENCE ukszamla_kod_seq;
CREATE TABLE ukszamla (
    kod         integer PRIMARY KEY DEFAULT nextval('ukszamla_kod_seq'),
    taska       integer NOT NULL,
    szamlaszam  varchar(50),
    kelt        date,
    hatarido    date,
    teljesites  date,
    netto       numeric(15,2) NOT NULL DEFAULT 0,
    brutto      numeric(15,2) NOT NULL DEFAULT 0
);
ALTER SEQUENCE ukszamla_kod_seq OWNED BY ukszamla.kod;
CREATE INDEX ix_ukszamla_taska ON ukszamla (taska);

-- Files attached to a job bag (taska: szam).
CREATE SEQUENCE fileok_kod_seq;
CREATE TABLE fileok (
    kod      integer PRIMARY KEY DEFAULT nextval('fileok_kod_seq'),
    taska    integer NOT NULL,
    leiras   varchar(200),
    file     text,
    memo     text,
    usernev  varchar(100),
    ido      timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE fileok_kod_seq OWNED BY fileok.kod;
CREATE INDEX ix_fileok_taska ON fileok (taska);
