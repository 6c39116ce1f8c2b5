-- Communication: e-mail, letters, messages and attachments.
SET client_min_messages = warning;

-- Mail: the outgoing-mail log, one row per mail sent at once for a typed
-- record.
CREATE SEQUENCE kimenoemail_kod_seq;
CREATE TABLE kimenoemail (
    kod          integer PRIMARY KEY DEFAULT nextval('kimenoemail_kod_seq'),
    tipus        varchar(10),
    levelkod     integer,
    x_ins_user   integer,
    x_ins_date   timestamp DEFAULT current_timestamp,
    html_level   text,
    csatolmanyok text,
    cimzettek    text,
    elkuldve     boolean NOT NULL DEFAULT false,
    targy        text
);
ALTER SEQUENCE kimenoemail_kod_seq OWNED BY kimenoemail.kod;
CREATE INDEX ix_kimenoemail_rekord ON kimenoemail (tipus, levelkod);
CREATE INDEX ix_kimenoemail_x_ins_user ON kimenoemail (x_ins_user);
