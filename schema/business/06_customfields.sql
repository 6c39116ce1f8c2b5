-- Custom fields, user-defined forms and extended properties.
SET client_min_messages = warning;
