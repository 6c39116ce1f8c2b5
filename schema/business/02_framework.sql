-- Application framework: options, users, the general dictionary, the
-- connection registry with its record locks and the general database log.
SET client_min_messages = warning;

-- Framework: installation-wide options as key/value text rows.
CREATE TABLE tervixparams (
    opcionev text PRIMARY KEY,
    ertek    text
);
-- Keys are matched without regard to case, so one row per key in capitals.
CREATE UNIQUE INDEX ux_tervixparams_opcionev ON tervixparams (upper(opcionev));

-- Framework: the users of the program (logged-on user, account managers,
-- owners of records).
CREATE SEQUENCE felhasznalo_kod_seq;
CREATE TABLE felhasznalo (
    kod         integer PRIMARY KEY DEFAULT nextval('felhasznalo_kod_seq'),
    userkod     varchar(30),
    nev         varchar(100),
    beosztas    varchar(100),
    tel         varchar(50),
    user_tel2   varchar(50),
    email       varchar(200),
    alairas     text,
    torol       boolean NOT NULL DEFAULT false,
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT current_timestamp,
    x_mod_user  integer,
    x_mod_date  timestamp,
    x_del_user  integer,
    x_del_date  timestamp,
    x_aktiv     boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE felhasznalo_kod_seq OWNED BY felhasznalo.kod;
CREATE INDEX ix_felhasznalo_userkod ON felhasznalo (upper(userkod));

-- Framework: user groups and their members.
CREATE SEQUENCE csoport_kod_seq;
CREATE TABLE csoport (
    kod  integer PRIMARY KEY DEFAULT nextval('csoport_kod_seq'),
    nev  varchar(25)
);
ALTER SEQUENCE csoport_kod_seq OWNED BY csoport.kod;

CREATE TABLE csopuser (
    csoport  integer NOT NULL,
    userkod  integer NOT NULL,
    CONSTRAINT pk_csopuser PRIMARY KEY (csoport, userkod)
);
CREATE INDEX ix_csopuser_userkod ON csopuser (userkod);

-- Framework: the rights table, one row per right granted to a user.
CREATE TABLE jog (
    userkod  integer NOT NULL,
    jog      integer NOT NULL,
    CONSTRAINT pk_jog PRIMARY KEY (userkod, jog)
);

-- Framework: the one-row administration table; group lists add their
-- "everybody" entry from it.
CREATE TABLE adm (
    kod  integer PRIMARY KEY DEFAULT 1 CHECK (kod = 1)
);
INSERT INTO adm (kod) VALUES (1);

-- Framework: the general dictionary, one section per filter (szuro).
CREATE SEQUENCE tervixszotar_kod_seq;
CREATE TABLE tervixszotar (
    kod             integer PRIMARY KEY DEFAULT nextval('tervixszotar_kod_seq'),
    szuro           varchar(50),
    nev             varchar(200),
    sorrend         integer,
    leiras          text,
    megjegyzes      varchar(100),
    kategoria       integer,
    szotar_x_aktiv  boolean NOT NULL DEFAULT true,
    x_ins_user      integer,
    x_ins_date      timestamp DEFAULT current_timestamp,
    x_mod_user      integer,
    x_mod_date      timestamp,
    x_del_user      integer,
    x_del_date      timestamp,
    x_aktiv         boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE tervixszotar_kod_seq OWNED BY tervixszotar.kod;
CREATE INDEX ix_tervixszotar_szuro ON tervixszotar (szuro);

-- Framework: registry of the client sessions that take record locks.
CREATE TABLE tvxdb_kapcsolatok (
    egyedi_id           varchar(1000) PRIMARY KEY,
    db_kapcs_id         varchar(20),
    alkalmazas_nev      text,
    alkalmazas_verzio   text,
    alkalmazas_utvonal  text,
    szam_info_hostnev   text,
    szam_info_nev       text,
    szam_info_user_nev  text,
    szam_info_ipcim     text,
    extra_uid           varchar(20),
    felhasznalo_kod     integer,
    felhasznalo_nev     text,
    letrehozva          timestamp NOT NULL DEFAULT current_timestamp
);

-- Framework: record locks, at most one per entity name and code; the unique
-- key makes the loser of two simultaneous inserts fail.
CREATE TABLE tvxdb_zarolasok (
    egyedi_id    varchar(1000),
    entitas_nev  varchar(100) NOT NULL,
    entitas_kod  varchar(100) NOT NULL,
    letrehozva   timestamp NOT NULL DEFAULT current_timestamp,
    CONSTRAINT pk_tvxdb_zarolasok PRIMARY KEY (entitas_nev, entitas_kod)
);
CREATE INDEX ix_tvxdb_zarolasok_egyedi_id ON tvxdb_zarolasok (egyedi_id);

-- Framework: the general event log readable by every workstation.
CREATE TABLE altalanos_db_naplo (
    kod         serial PRIMARY KEY,
    idopont     timestamp NOT NULL DEFAULT current_timestamp,
    user_kod    integer,
    kategoria   text,
    azonosito   text,
    egyeb_azo   text,
    naplo       text,
    egyeb_info  text,
    adat        bytea
);
CREATE INDEX ix_altalanos_db_naplo_idopont ON altalanos_db_naplo (idopont);

-- Framework: copies the child rows of one parent under another parent, in
-- the order of the key column (new keys come from its default in that
-- order); every live column but the key and the parent is copied. Names
-- are quoted as identifiers, values passed as parameters.
CREATE OR REPLACE FUNCTION public.f_row_copy(_tbl regclass, _kodmezo text, _parentkodmezo text,
                                             _parentkod integer, _ujkod integer, OUT row_ct integer)
LANGUAGE plpgsql VOLATILE COST 100 AS $$
DECLARE
    _cols text;
BEGIN
    SELECT string_agg(', ' || quote_ident(attname), '' ORDER BY attnum) INTO _cols
      FROM pg_attribute
     WHERE attrelid = _tbl AND attnum > 0 AND NOT attisdropped AND attgenerated = ''
       AND attname NOT IN (_kodmezo, _parentkodmezo);
    _cols := coalesce(_cols, '');
    EXECUTE format('INSERT INTO %s (%I%s) SELECT $1%s FROM %s WHERE %I = $2 ORDER BY %I',
                   _tbl, _parentkodmezo, _cols, _cols, _tbl, _parentkodmezo, _kodmezo)
      USING _ujkod, _parentkod;
    GET DIAGNOSTICS row_ct = ROW_COUNT;
END
$$;

-- Framework: the outgoing mail queue, one row per recipient; the database
-- side sends the rows.
CREATE TABLE mailtosend (
    kod                serial PRIMARY KEY,
    cimzett            text,
    targy              text,
    uzenet             text,
    ez_html_formatumu  boolean NOT NULL DEFAULT false,
    html_tartalom      text,
    robotis            boolean NOT NULL DEFAULT false,
    titkos             boolean NOT NULL DEFAULT false,
    leveltipus         text,
    letrehozva         timestamp NOT NULL DEFAULT current_timestamp
);

-- Framework: the automatic log, one row per event of a record (its kind,
-- its key, the new state and the user); server-side rules react to it.
CREATE TABLE autolog (
    id       serial PRIMARY KEY,
    tipus    integer,
    kod      integer,
    allapot  integer,
    userkod  integer,
    ido      timestamp NOT NULL DEFAULT current_timestamp
);
CREATE INDEX ix_autolog_tipus_kod ON autolog (tipus, kod);

-- Framework: colours that users give to rows of list grids, one row per
-- grid name and record key (the key as text); szin is a colour value with
-- red in the low byte. Shared by all users; userkod is who set it.
CREATE SEQUENCE gridszinezes_kod_seq;
CREATE TABLE gridszinezes (
    kod      integer PRIMARY KEY DEFAULT nextval('gridszinezes_kod_seq'),
    gridnev  varchar(200) NOT NULL,
    kulcs    varchar(100) NOT NULL,
    userkod  integer,
    szin     integer
);
ALTER SEQUENCE gridszinezes_kod_seq OWNED BY gridszinezes.kod;
CREATE INDEX ix_gridszinezes_gridnev_kulcs ON gridszinezes (gridnev, kulcs);
-- Print archive: what was printed for a record (metafile pages in data, or
-- a PDF held in nyomt_naplo_kepek through kep_kod). crc_string holds a
-- SHA-256 text (older rows: the former short checksum).
CREATE SEQUENCE nyomtatas_naplo_kod_seq;
CREATE TABLE nyomtatas_naplo (
    kod             integer PRIMARY KEY DEFAULT nextval('nyomtatas_naplo_kod_seq'),
    report_nev      varchar(50),
    report_cim      text,
    crc_string      varchar(120),
    kapcsolodo_kod  integer,
    data            bytea,
    feltoltve       timestamp,
    modositva       timestamp,
    userkod         integer,
    kep_kod         integer
);
ALTER SEQUENCE nyomtatas_naplo_kod_seq OWNED BY nyomtatas_naplo.kod;
CREATE INDEX ix_nyomtatas_naplo_kapcsolodo ON nyomtatas_naplo (kapcsolodo_kod, report_nev);
CREATE INDEX ix_nyomtatas_naplo_kep_kod ON nyomtatas_naplo (kep_kod);

-- Print archive: one row per distinct PDF, shared by identical printouts;
-- crc_string is the PDF's checksum, "-" and the related key.
CREATE SEQUENCE nyomt_naplo_kepek_kod_seq;
CREATE TABLE nyomt_naplo_kepek (
    kod             integer PRIMARY KEY DEFAULT nextval('nyomt_naplo_kepek_kod_seq'),
    adat            bytea,
    crc_string      varchar(120),
    report_nev      varchar(50),
    kapcsolodo_kod  integer,
    report_cim      text,
    x_ins_user      integer,
    x_ins_date      timestamp DEFAULT current_timestamp,
    x_mod_user      integer,
    x_mod_date      timestamp
);
ALTER SEQUENCE nyomt_naplo_kepek_kod_seq OWNED BY nyomt_naplo_kepek.kod;
CREATE INDEX ix_nyomt_naplo_kepek_crc ON nyomt_naplo_kepek (crc_string);

-- Framework: the job-bag log (one row per event of a job bag; tipus "TSK").
CREATE SEQUENCE naplo_kod_seq;
CREATE TABLE naplo (
    kod         integer PRIMARY KEY DEFAULT nextval('naplo_kod_seq'),
    tipus       varchar(10),
    datum       date,
    userkod     integer,
    taska       integer,
    megjegyzes  text,
    leiras      text,
    x_ins_date  timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE naplo_kod_seq OWNED BY naplo.kod;
CREATE INDEX ix_naplo_taska ON naplo (taska);

-- Framework: files attached to records of kind tipus and key kod.
CREATE SEQUENCE fajlok_kod_seq;
CREATE TABLE fajlok (
    kod      integer,
    id       integer PRIMARY KEY DEFAULT nextval('fajlok_kod_seq'),
    tipus    varchar(10),
    nev      varchar(50),
    file     text,
    usernev  varchar(100),
    memo     text,
    ido      timestamp DEFAULT current_timestamp,
    fajl_tvxdrv boolean DEFAULT false,
    fajl_hash   varchar(200),
    fajl_slug   varchar(200),
    fajl_kapcsoltfajlkod integer,
    x_ins_date timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE fajlok_kod_seq OWNED BY fajlok.id;
CREATE INDEX ix_fajlok_tipus_kod ON fajlok (tipus, kod);

-- Framework: the print-shop network link's outbox (irany 0 = outgoing).
CREATE SEQUENCE tvxcon_kod_seq;
CREATE TABLE tvxcon (
    kod         integer PRIMARY KEY DEFAULT nextval('tvxcon_kod_seq'),
    nyomdakod   integer,
    cegkod      integer,
    muvelet     integer,
    irany       integer NOT NULL DEFAULT 0,
    adat        integer,
    token       varchar(64),
    x_ins_user  integer,
    x_ins_date  timestamp DEFAULT current_timestamp,
    megjegyzes  text,
    qc_data     text
);
ALTER SEQUENCE tvxcon_kod_seq OWNED BY tvxcon.kod;

-- Framework: codes of the network mapped to local codes (tipus 'nev': contacts).
CREATE TABLE qc_szotar (
    id     serial PRIMARY KEY,
    tipus  varchar(20),
    qckod  integer,
    kod    integer
);
CREATE INDEX ix_qc_szotar_tipus_qckod ON qc_szotar (tipus, qckod);

-- Framework: the calendar of non-working days; jel below 3 is a holiday.
CREATE TABLE munkaszunetinapok (
    datum       date PRIMARY KEY,
    jel         integer NOT NULL DEFAULT 0,
    megnevezes  varchar(100)
);
