-- Communication: e-mail, letters, messages and attachments.
SET client_min_messages = warning;

-- Communication: the installation's automatic event types; html switches the
-- HTML template htmluzenet on ({csere}, {uzenet}, {logo} are filled in).
CREATE TABLE esemenytipus (
    kod         integer PRIMARY KEY,
    nev         varchar(200),
    html        boolean NOT NULL DEFAULT false,
    htmluzenet  text
);
