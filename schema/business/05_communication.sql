-- Communication: e-mail, letters, messages and attachments.
SET client_min_messages = warning;

-- Mail: the users' own mail settings, one row per user. Each use_global_
-- switch (1) takes that group from the company options. The password
-- columns hold the protected form of the password (wider than the plain
-- passwords they protect).
CREATE TABLE user_smtp_settings (
    kod                       serial NOT NULL,
    user_kod                  integer,
    aktiv                     boolean NOT NULL DEFAULT true,
    email_cim                 varchar(100),
    usernev                   varchar(100),
    jelszo                    varchar(200),
    smtp_szerver              varchar(100),
    smtp_port                 integer,
    smtp_ssl                  integer DEFAULT 0,
    smtp_ssl_mod              integer DEFAULT 2,
    smtp_tls_mod              integer DEFAULT 3,
    proxy_szerver             varchar(100),
    proxy_port                integer,
    proxy_user                varchar(100),
    proxy_jelszo              varchar(200),
    use_global_smtp_user      integer DEFAULT 0,
    use_global_smtp_email     integer DEFAULT 0,
    use_global_smtp_szerver   integer DEFAULT 0,
    use_global_smtp_port      integer DEFAULT 0,
    use_global_smtp_ssl       integer DEFAULT 0,
    use_global_proxy_user     integer DEFAULT 0,
    use_global_proxy_szerver  integer DEFAULT 0,
    use_global_proxy_port     integer DEFAULT 0,
    use_cdo                   integer DEFAULT 0,
    proxy_verzio              integer DEFAULT 0,
    use_global_proxy_verzio   integer DEFAULT 0,
    CONSTRAINT pk_user_smtp_settings PRIMARY KEY (kod),
    CONSTRAINT uq_user_smtp_settings UNIQUE (user_kod)
);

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
