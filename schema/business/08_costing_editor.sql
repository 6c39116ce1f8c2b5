-- Calculation editor and costing master data.
SET client_min_messages = warning;

-- Calculation editor: one costed calculation (job) of a quote, a job bag, a
-- template or a kit.
CREATE SEQUENCE munka_kod_seq;
CREATE TABLE munka (
    kod               integer PRIMARY KEY DEFAULT nextval('munka_kod_seq'),
    ajanlat           integer,
    verzio            integer,
    taska             integer,
    cim               text,
    pld               numeric(15,2),
    mun_me_tipus      integer,
    meretx            numeric(12,2),
    merety            numeric(12,2),
    meretz            numeric(12,2),
    oldal             integer,
    kottipus          integer,
    mun_techkod       integer,
    mun_termektipus   integer,
    mun_hegeszteskod  integer,
    kelt              timestamp,
    dev               varchar(5),
    kime              varchar(10),
    kitotal           numeric(15,2),
    kiosszes          numeric(15,2),
    fedezet           numeric(9,2),
    afedezet          numeric(9,2),
    fedalv            numeric(9,2),
    kategfed          numeric(9,2),
    egyeb             numeric(15,2),
    kulonktg          numeric(15,2),
    sco_muv           numeric(15,2),
    sco_anyag         numeric(15,2),
    sco_alv           numeric(15,2),
    arfolyam          numeric(15,4),
    suly              numeric(15,3),
    mun_suly2         numeric(15,3),
    papirkateg        integer,
    allapot           integer,
    userkod           integer,
    ok                boolean NOT NULL DEFAULT false,
    lezart            boolean NOT NULL DEFAULT false,
    memo              text,
    memo2             text,
    x_ins_user        integer,
    x_ins_date        timestamp DEFAULT current_timestamp,
    x_mod_user        integer,
    x_mod_date        timestamp,
    x_aktiv           boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE munka_kod_seq OWNED BY munka.kod;
CREATE INDEX ix_munka_taska ON munka (taska);
CREATE INDEX ix_munka_ajanlat ON munka (ajanlat);
