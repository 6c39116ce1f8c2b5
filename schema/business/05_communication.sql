-- Communication: e-mail, letters, messages and attachments.
SET client_min_messages = warning;

-- Letters: the stored rows of sent HTML letters, in kod order.
CREATE SEQUENCE tervixlevel_kod_seq;
CREATE TABLE tervixlevel (
    kod         integer PRIMARY KEY DEFAULT nextval('tervixlevel_kod_seq'),
    leveltipus  varchar(30) NOT NULL,
    levelkod    integer NOT NULL,
    sortipus    varchar(30),
    cimkeclass  text,
    adatclass   text,
    cimke       text,
    adat        text,
    html        text,
    colspan     integer NOT NULL DEFAULT -1
);
ALTER SEQUENCE tervixlevel_kod_seq OWNED BY tervixlevel.kod;
CREATE INDEX ix_tervixlevel_level ON tervixlevel (leveltipus, levelkod, kod);

-- Letters: the letter dictionaries, one code per language.
CREATE SEQUENCE szotaral_id_seq;
CREATE TABLE szotaral (
    id          integer PRIMARY KEY DEFAULT nextval('szotaral_id_seq'),
    kod         integer NOT NULL,
    magyar      varchar(250) NOT NULL,
    szotar      varchar(250)
);
ALTER SEQUENCE szotaral_id_seq OWNED BY szotaral.id;
CREATE INDEX ix_szotaral_kod ON szotaral (kod, lower(magyar));
