-- Communication: e-mail, letters, messages and attachments.
SET client_min_messages = warning;
