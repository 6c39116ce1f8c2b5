-- Job-bag sheets: the tables of the sheet reports and their dialogs.

-- Nonconformity sheets: what the printed sheet of a nonconformity record
-- reads of it, its loss items, its responsible persons and its measures.
ALTER TABLE isotetel
    -- the date it was reported; the second description
    ADD COLUMN IF NOT EXISTS datum date DEFAULT current_date,
    ADD COLUMN IF NOT EXISTS leiras2 text,
    -- kind and place of origin (tervixszotar codes)
    ADD COLUMN IF NOT EXISTS tipus integer,
    ADD COLUMN IF NOT EXISTS stathely integer,
    -- delivered and complained copies and their value, where it was found
    ADD COLUMN IF NOT EXISTS kipld numeric(15,2),
    ADD COLUMN IF NOT EXISTS kiertek numeric(15,2),
    ADD COLUMN IF NOT EXISTS reklpld numeric(15,2),
    ADD COLUMN IF NOT EXISTS reklertek numeric(15,2),
    ADD COLUMN IF NOT EXISTS hely varchar(100),
    -- on-site inspection and its record's date
    ADD COLUMN IF NOT EXISTS szemle boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS szemled date,
    -- proposal, settlement, its reasons, a note
    ADD COLUMN IF NOT EXISTS javaslat text,
    ADD COLUMN IF NOT EXISTS rendmod text,
    ADD COLUMN IF NOT EXISTS rendindok text,
    ADD COLUMN IF NOT EXISTS memo text,
    -- the loss, the amount passed on, and whether the complaint is settled
    ADD COLUMN IF NOT EXISTS karterites numeric(15,2),
    ADD COLUMN IF NOT EXISTS karharitas numeric(15,2),
    ADD COLUMN IF NOT EXISTS rendok boolean NOT NULL DEFAULT false,
    -- when and in which shift it arose, the worker who reported it, the area
    ADD COLUMN IF NOT EXISTS hdatum date,
    ADD COLUMN IF NOT EXISTS hmuszak varchar(20),
    ADD COLUMN IF NOT EXISTS gepkezelokod integer,
    ADD COLUMN IF NOT EXISTS terulet varchar(100),
    -- the decision and the worker concerned (dolgozo code)
    ADD COLUMN IF NOT EXISTS dontes text,
    ADD COLUMN IF NOT EXISTS gep integer,
    -- the area manager (dolgozo code) and his view
    ADD COLUMN IF NOT EXISTS vezetokod integer,
    ADD COLUMN IF NOT EXISTS vezetomemo text,
    -- result of the investigation and the ruling
    ADD COLUMN IF NOT EXISTS iso_vizsgalat text,
    ADD COLUMN IF NOT EXISTS hatarozat text,
    -- a subcontractor's or supplier's fault: its partner, proposal, settlement
    ADD COLUMN IF NOT EXISTS alv boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS alvpartner integer,
    ADD COLUMN IF NOT EXISTS alvjavaslat text,
    ADD COLUMN IF NOT EXISTS alvrendmod text,
    ADD COLUMN IF NOT EXISTS alvrendindok text,
    -- the corrective measure: needed, text, responsible worker, deadline, cost, done
    ADD COLUMN IF NOT EXISTS javitkell boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS javitomemo text,
    ADD COLUMN IF NOT EXISTS javitfelelkod integer,
    ADD COLUMN IF NOT EXISTS javitd date,
    ADD COLUMN IF NOT EXISTS egyebktg numeric(15,2),
    ADD COLUMN IF NOT EXISTS javitok boolean NOT NULL DEFAULT false,
    -- the preventive measure: needed, text, responsible worker, deadline, done
    ADD COLUMN IF NOT EXISTS megelkell boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS megelmemo text,
    ADD COLUMN IF NOT EXISTS megelfelelkod integer,
    ADD COLUMN IF NOT EXISTS megeld date,
    ADD COLUMN IF NOT EXISTS megelok boolean NOT NULL DEFAULT false,
    -- installation 1: the responsible area manager (felhasznalo code), the
    -- decision, sorting and remake (tervixszotar codes), other instructions
    ADD COLUMN IF NOT EXISTS iso_int_felelos integer,
    ADD COLUMN IF NOT EXISTS iso_dontes integer,
    ADD COLUMN IF NOT EXISTS iso_valogatas integer,
    ADD COLUMN IF NOT EXISTS iso_ujragyartas integer,
    ADD COLUMN IF NOT EXISTS iso_egyebdontes text;

-- Nonconformity sheets: the loss items of a record (kod = isotetel.kod).
CREATE TABLE altetel (
    id         serial PRIMARY KEY,
    kod        integer NOT NULL,
    cikkszam   varchar(12),
    nev        varchar(50),
    mennyiseg  numeric(15,3),
    -- unit price and unit
    ear        numeric(15,2),
    me         varchar(7)
);
CREATE INDEX ix_altetel_kod ON altetel (kod);

-- Nonconformity sheets: the responsible workers of a record (kod =
-- isotetel.kod), with the damages charged and the training given.
CREATE TABLE felelos (
    id       serial PRIMARY KEY,
    kod      integer NOT NULL,
    dolgozo  integer,
    ft       numeric(15,2),
    oktatas  varchar(100)
);
CREATE INDEX ix_felelos_kod ON felelos (kod);

-- Nonconformity sheets: the long-term measures of a record, with their
-- state (dictionary "isointallapot"), costs and responsible user.
CREATE SEQUENCE isointezkedes_isoint_kod_seq;
CREATE TABLE isointezkedes (
    isoint_kod         integer PRIMARY KEY DEFAULT nextval('isointezkedes_isoint_kod_seq'),
    isoint_isotetel    integer NOT NULL,
    isoint_allapot     integer,
    isoint_memo        text,
    isoint_ktg         text,
    isoint_felelos     integer,
    isoint_x_ins_user  integer,
    isoint_x_ins_date  timestamp DEFAULT current_timestamp
);
ALTER SEQUENCE isointezkedes_isoint_kod_seq OWNED BY isointezkedes.isoint_kod;
CREATE INDEX ix_isointezkedes_isotetel ON isointezkedes (isoint_isotetel);
