<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>AboutTalvoDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ContinueEditingDlg</name>
    <message>
        <source>Reconciling of versions will stop due to inactivity.</source>
        <translation>Der Abgleich der Versionen wird wegen Inaktivität beendet.</translation>
    </message>
    <message>
        <source>Editing will close due to inactivity.</source>
        <translation>Die Bearbeitung wird wegen Inaktivität beendet.</translation>
    </message>
    <message>
        <source>Current progress will be saved.</source>
        <translation>Der bisherige Fortschritt wird gespeichert.</translation>
    </message>
    <message>
        <source>Unsaved changes will be discarded.</source>
        <translation>Nicht gespeicherte Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>Continue editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Seconds remaining:</source>
        <translation>Verbleibende Sekunden:</translation>
    </message>
</context>
<context>
    <name>ControlledFolderAccess</name>
    <message>
        <source>Starting Talvo...</source>
        <translation>Talvo wird gestartet …</translation>
    </message>
    <message>
        <source>You have &apos;Controlled folder access&apos; enabled on your computer.</source>
        <translation>Auf Ihrem Computer ist &apos;Überwachter Ordnerzugriff&apos; aktiviert.</translation>
    </message>
    <message>
        <source>Talvo needs access to this folder:</source>
        <translation>Talvo benötigt Zugriff auf diesen Ordner:</translation>
    </message>
    <message>
        <source>Allow Talvo through &apos;Controlled folder access&apos; in &apos;Settings&apos; to avoid further errors.</source>
        <translation>Erlauben Sie Talvo in den &apos;Einstellungen&apos; unter &apos;Überwachter Ordnerzugriff&apos;, um weitere Fehler zu vermeiden.</translation>
    </message>
    <message>
        <source>Application path:</source>
        <translation>Programmpfad:</translation>
    </message>
    <message>
        <source>Then close and restart Talvo.</source>
        <translation>Schließen Sie Talvo dann und starten Sie es neu.</translation>
    </message>
    <message>
        <source>Continue starting Talvo?</source>
        <translation>Talvo weiter starten?</translation>
    </message>
</context>
<context>
    <name>ErrorMessageBox</name>
    <message>
        <source>Send error report</source>
        <translation>Fehlerbericht senden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Talvo Error</source>
        <translation>Talvo-Fehler</translation>
    </message>
    <message>
        <source>Talvo Error Report</source>
        <translation>Talvo-Fehlerbericht</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Sending error report, please wait...</source>
        <translation>Fehlerbericht wird gesendet, bitte warten …</translation>
    </message>
    <message>
        <source>No Internet connection or Talvo website unavailable</source>
        <translation>Keine Internetverbindung oder Talvo-Website nicht erreichbar</translation>
    </message>
    <message>
        <source>Choose &apos;Send error report&apos;</source>
        <translation>Wählen Sie &apos;Fehlerbericht senden&apos;</translation>
    </message>
</context>
<context>
    <name>ExceptionHook</name>
    <message>
        <source>Error in Talvo</source>
        <translation>Fehler in Talvo</translation>
    </message>
    <message>
        <source>An error occurred in Talvo and we don&apos;t know how it happened!</source>
        <translation>In Talvo ist ein Fehler aufgetreten, und wir wissen nicht, wie es dazu kam!</translation>
    </message>
    <message>
        <source>Would you help us please with more information? What were you doing or trying to do when the error happened?</source>
        <translation>Würden Sie uns bitte mit weiteren Informationen helfen? Was haben Sie gerade getan oder zu tun versucht, als der Fehler auftrat?</translation>
    </message>
    <message>
        <source>Maybe the file, folder or network share is read-only?</source>
        <translation>Ist die Datei, der Ordner oder die Netzwerkfreigabe vielleicht schreibgeschützt?</translation>
    </message>
    <message>
        <source>You have &apos;Controlled folder access (CFA)&apos; enabled and this folder is protected.</source>
        <translation>Bei Ihnen ist &apos;Überwachter Ordnerzugriff (CFA)&apos; aktiviert, und dieser Ordner ist geschützt.</translation>
    </message>
    <message>
        <source>Allow Talvo through &apos;Controlled folder access&apos; in &apos;Settings&apos; to avoid further errors.</source>
        <translation>Erlauben Sie Talvo in den &apos;Einstellungen&apos; unter &apos;Überwachter Ordnerzugriff&apos;, um weitere Fehler zu vermeiden.</translation>
    </message>
    <message>
        <source>Then close and restart Talvo.</source>
        <translation>Schließen Sie Talvo dann und starten Sie es neu.</translation>
    </message>
    <message>
        <source>Talvo cannot perform the requested task.</source>
        <translation>Talvo kann die angeforderte Aufgabe nicht ausführen.</translation>
    </message>
    <message>
        <source>Talvo cannot open the following folder or file:</source>
        <translation>Talvo kann den folgenden Ordner bzw. die folgende Datei nicht öffnen:</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ExtraFolderDialog</name>
    <message>
        <source>An extra folder was found while opening this dictionary.</source>
        <translation>Beim Öffnen dieses Wörterbuchs wurde ein zusätzlicher Ordner gefunden.</translation>
    </message>
    <message>
        <source>Extra folders were found while opening this dictionary.</source>
        <translation>Beim Öffnen dieses Wörterbuchs wurden zusätzliche Ordner gefunden.</translation>
    </message>
    <message>
        <source>This folder have been moved to:</source>
        <translation>Dieser Ordner wurde verschoben nach:</translation>
    </message>
    <message>
        <source>These folders have been moved to:</source>
        <translation>Diese Ordner wurden verschoben nach:</translation>
    </message>
</context>
<context>
    <name>FeedbackBox</name>
    <message>
        <source>Talvo feedback</source>
        <translation>Talvo-Feedback</translation>
    </message>
    <message>
        <source>Feedback:</source>
        <translation>Feedback:</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Sending feedback, please wait...</source>
        <translation>Feedback wird gesendet, bitte warten …</translation>
    </message>
    <message>
        <source>No Internet Connection or Talvo Website Unavailable</source>
        <translation>Keine Internetverbindung oder Talvo-Website nicht erreichbar</translation>
    </message>
    <message>
        <source>Choose &apos;Send feedback&apos;</source>
        <translation>Wählen Sie &apos;Feedback senden&apos;</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>language_display_name</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LastRunPrompts</name>
    <message>
        <source>Fatal error in Talvo the last time it was run</source>
        <translation>Schwerer Fehler bei der letzten Ausführung von Talvo</translation>
    </message>
    <message>
        <source>The last time Talvo was running, an error occurred that caused it to crash (close unexpectedly). We don&apos;t know how it happened!</source>
        <translation>Bei der letzten Ausführung von Talvo ist ein Fehler aufgetreten, der zum Absturz (unerwarteten Beenden) geführt hat. Wir wissen nicht, wie es dazu kam!</translation>
    </message>
    <message>
        <source>Would you help us please with more information? What were you doing or trying to do just before it crashed?</source>
        <translation>Würden Sie uns bitte mit weiteren Informationen helfen? Was haben Sie kurz vor dem Absturz getan oder zu tun versucht?</translation>
    </message>
    <message>
        <source>Remind me when Talvo starts</source>
        <translation>Beim Start von Talvo erinnern</translation>
    </message>
    <message>
        <source>Report Error</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>You have an error report waiting to be sent.</source>
        <translation>Ein Fehlerbericht wartet darauf, gesendet zu werden.</translation>
    </message>
    <message>
        <source>Please send us your report by clicking on the palette(highlight) tool icon.</source>
        <translation>Bitte senden Sie uns Ihren Bericht, indem Sie auf das Werkzeugsymbol klicken.</translation>
    </message>
    <message>
        <source>Then click on &apos;Send Error Report&apos;.</source>
        <translation>Klicken Sie dann auf &apos;Fehlerbericht senden&apos;.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>You have a feedback report waiting to be sent.</source>
        <translation>Ein Feedback wartet darauf, gesendet zu werden.</translation>
    </message>
    <message>
        <source>Please send us your report by clicking on the blue tool icon.</source>
        <translation>Bitte senden Sie uns Ihren Bericht, indem Sie auf das blaue Werkzeugsymbol klicken.</translation>
    </message>
    <message>
        <source>Then click on &apos;Send feedback&apos;.</source>
        <translation>Klicken Sie dann auf &apos;Feedback senden&apos;.</translation>
    </message>
</context>
<context>
    <name>LoadProgressDisplay</name>
    <message>
        <source>Opening dictionary...</source>
        <translation>Wörterbuch wird geöffnet …</translation>
    </message>
    <message>
        <source>Opening Dictionary</source>
        <translation>Wörterbuch wird geöffnet</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Cancel and discard all messages</source>
        <translation>Abbrechen und alle Meldungen verwerfen</translation>
    </message>
    <message>
        <source>Show info...</source>
        <translation>Info anzeigen …</translation>
    </message>
    <message>
        <source>No Internet access or Talvo website unavailable</source>
        <translation>Kein Internetzugang oder Talvo-Website nicht erreichbar</translation>
    </message>
    <message>
        <source>Choose &apos;Save&apos; (below) to save your message and try again later</source>
        <translation>Wählen Sie &apos;Speichern&apos; (unten), um Ihre Nachricht zu speichern, und versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>&lt;STRONG&gt;How?&lt;/STRONG&gt; Click on the following icons</source>
        <translation>&lt;STRONG&gt;Wie?&lt;/STRONG&gt; Klicken Sie auf die folgenden Symbole</translation>
    </message>
    <message>
        <source>Hide info</source>
        <translation>Info ausblenden</translation>
    </message>
</context>
<context>
    <name>MyApp</name>
    <message>
        <source>Talvo cannot create its working folder:</source>
        <translation>Talvo kann seinen Arbeitsordner nicht anlegen:</translation>
    </message>
    <message>
        <source>Please check that your home folder is writable, then start Talvo again.</source>
        <translation>Bitte prüfen Sie, ob Ihr Benutzerordner beschreibbar ist, und starten Sie Talvo dann erneut.</translation>
    </message>
    <message>
        <source>Talvo starting... please wait...</source>
        <translation>Talvo startet … bitte warten …</translation>
    </message>
    <message>
        <source>Dictionary (*.json *.%1)</source>
        <translation>Wörterbuch (*.json *.%1)</translation>
    </message>
    <message>
        <source>Starting Talvo...</source>
        <translation>Talvo wird gestartet …</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hide info</source>
        <translation>Info ausblenden</translation>
    </message>
</context>
<context>
    <name>ProjectCreator</name>
    <message>
        <source>The dictionary name needs at least one letter or digit.</source>
        <translation>Der Name des Wörterbuchs braucht mindestens einen Buchstaben oder eine Ziffer.</translation>
    </message>
    <message>
        <source>The dictionary id cannot name a folder: %1</source>
        <translation>Die ID des Wörterbuchs kann nicht als Ordnername dienen: %1</translation>
    </message>
    <message>
        <source>A dictionary with this name already exists: %1</source>
        <translation>Es gibt bereits ein Wörterbuch mit diesem Namen: %1</translation>
    </message>
    <message>
        <source>The dictionary file cannot be written: %1</source>
        <translation>Die Wörterbuchdatei kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>ProjectLoader</name>
    <message>
        <source>This dictionary cannot be opened now.</source>
        <translation>Dieses Wörterbuch kann jetzt nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It may already be open with a version of Talvo older than 0.9.2.</source>
        <translation>Möglicherweise ist es bereits mit einer Talvo-Version vor 0.9.2 geöffnet.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Cannot open dictionary</source>
        <translation>Wörterbuch kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Updating sign files...</source>
        <translation>Gebärdendateien werden aktualisiert …</translation>
    </message>
    <message>
        <source>Getting signs...</source>
        <translation>Gebärden werden geladen …</translation>
    </message>
    <message>
        <source>Talvo cannot get read-write permission for this dictionary:</source>
        <translation>Talvo erhält keine Lese- und Schreibberechtigung für dieses Wörterbuch:</translation>
    </message>
    <message>
        <source>Talvo will open this dictionary as read-only.</source>
        <translation>Talvo öffnet dieses Wörterbuch schreibgeschützt.</translation>
    </message>
    <message>
        <source>You will not be able to edit it.</source>
        <translation>Sie können es nicht bearbeiten.</translation>
    </message>
    <message>
        <source>Maybe the file, folder or network share is read-only?</source>
        <translation>Ist die Datei, der Ordner oder die Netzwerkfreigabe vielleicht schreibgeschützt?</translation>
    </message>
</context>
<context>
    <name>ProjectLogo</name>
    <message>
        <source>The conversion of the logo took too long and was stopped.</source>
        <translation>Die Umwandlung des Logos hat zu lange gedauert und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The picture could not be converted into a logo.</source>
        <translation>Das Bild konnte nicht in ein Logo umgewandelt werden.</translation>
    </message>
    <message>
        <source>The dictionary logo cannot be removed.</source>
        <translation>Das Wörterbuchlogo kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The dictionary logo cannot be written in the dictionary folder.</source>
        <translation>Das Wörterbuchlogo kann nicht in den Wörterbuchordner geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;p&gt;Talvo closed unexpectedly and left some changes unsaved.&lt;/p&gt;&lt;p&gt;Do you want to save those changes now?&lt;/p&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;p&gt;Talvo wurde unerwartet beendet, und einige Änderungen wurden nicht gespeichert.&lt;/p&gt;&lt;p&gt;Möchten Sie diese Änderungen jetzt speichern?&lt;/p&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Applying changes</source>
        <translation>Änderungen werden übernommen</translation>
    </message>
    <message>
        <source>Talvo reconciliation timeout</source>
        <translation>Talvo: Zeitüberschreitung beim Abgleich</translation>
    </message>
    <message>
        <source>Reconciling of versions has stopped due to inactivity.</source>
        <translation>Der Abgleich der Versionen wurde wegen Inaktivität beendet.</translation>
    </message>
    <message>
        <source>Current progress has been saved.</source>
        <translation>Der bisherige Fortschritt wurde gespeichert.</translation>
    </message>
    <message>
        <source>Talvo edit timeout</source>
        <translation>Talvo: Zeitüberschreitung bei der Bearbeitung</translation>
    </message>
    <message>
        <source>Editing in Talvo has closed due to inactivity.</source>
        <translation>Die Bearbeitung in Talvo wurde wegen Inaktivität beendet.</translation>
    </message>
    <message>
        <source>Unsaved changes were discarded.</source>
        <translation>Nicht gespeicherte Änderungen wurden verworfen.</translation>
    </message>
    <message>
        <source>Update Talvo</source>
        <translation>Talvo aktualisieren</translation>
    </message>
    <message>
        <source>Please update Talvo to open this dictionary.</source>
        <translation>Bitte aktualisieren Sie Talvo, um dieses Wörterbuch zu öffnen.</translation>
    </message>
    <message>
        <source>Minimum version required:</source>
        <translation>Erforderliche Mindestversion:</translation>
    </message>
    <message>
        <source>Dictionary logo</source>
        <translation>Wörterbuchlogo</translation>
    </message>
    <message>
        <source>Path cannot be found.</source>
        <translation>Der Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This is a PELDA file and needs to be imported before opening.</source>
        <translation>Dies ist eine PELDA-Datei, die vor dem Öffnen importiert werden muss.</translation>
    </message>
    <message>
        <source>Do you want to import it now?</source>
        <translation>Möchten Sie sie jetzt importieren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Connection to dictionary lost</source>
        <translation>Verbindung zum Wörterbuch unterbrochen</translation>
    </message>
    <message>
        <source>This dictionary has been closed.</source>
        <translation>Dieses Wörterbuch wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>See website %1 to see release notes for earlier versions.</source>
        <translation>Die Versionshinweise früherer Versionen finden Sie auf der Website %1.</translation>
    </message>
    <message>
        <source>Release notes not found.</source>
        <translation>Keine Versionshinweise gefunden.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Behoben</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation>Veröffentlicht am:</translation>
    </message>
</context>
<context>
    <name>ReportSending</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sending Cancelled</source>
        <translation>Senden abgebrochen</translation>
    </message>
    <message>
        <source>No Internet</source>
        <translation>Kein Internet</translation>
    </message>
    <message>
        <source>Your message has been saved - Try again when you are connected to the Internet</source>
        <translation>Ihre Nachricht wurde gespeichert – versuchen Sie es erneut, sobald Sie mit dem Internet verbunden sind</translation>
    </message>
    <message>
        <source>Click on the blue tool icon</source>
        <translation>Klicken Sie auf das blaue Werkzeugsymbol</translation>
    </message>
    <message>
        <source>Send successful!</source>
        <translation>Erfolgreich gesendet!</translation>
    </message>
</context>
<context>
    <name>SaveChangesDlg</name>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>This will delete a Sign from your dictionary.</source>
        <translation>Dadurch wird eine Gebärde aus Ihrem Wörterbuch gelöscht.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SessionLocks</name>
    <message>
        <source>Try again later.</source>
        <translation>Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This dictionary is currently being edited by another user:</source>
        <translation>Dieses Wörterbuch wird gerade von einem anderen Benutzer bearbeitet:</translation>
    </message>
    <message>
        <source>Signs are being edited by another user.</source>
        <translation>Gebärden werden gerade von einem anderen Benutzer bearbeitet.</translation>
    </message>
    <message>
        <source>This dictionary is currently locked against editing by another user:</source>
        <translation>Dieses Wörterbuch ist gerade von einem anderen Benutzer für die Bearbeitung gesperrt:</translation>
    </message>
    <message>
        <source>Another dictionary is currently being merged with this one.</source>
        <translation>Gerade wird ein anderes Wörterbuch mit diesem zusammengeführt.</translation>
    </message>
    <message>
        <source>Complete merge before further editing.</source>
        <translation>Schließen Sie die Zusammenführung ab, bevor Sie weiter bearbeiten.</translation>
    </message>
</context>
<context>
    <name>SignFileWriter</name>
    <message>
        <source>Network access to dictionary lost.</source>
        <translation>Der Netzwerkzugriff auf das Wörterbuch ist unterbrochen.</translation>
    </message>
    <message>
        <source>Please close dictionary and try again later.</source>
        <translation>Bitte schließen Sie das Wörterbuch und versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>SignImporter</name>
    <message>
        <source>Import signs</source>
        <translation>Gebärden importieren</translation>
    </message>
    <message>
        <source>Signs can only be imported into a dictionary open for editing.</source>
        <translation>Gebärden können nur in ein zur Bearbeitung geöffnetes Wörterbuch importiert werden.</translation>
    </message>
    <message>
        <source>This is not a dictionary that signs can be imported from:</source>
        <translation>Dies ist kein Wörterbuch, aus dem Gebärden importiert werden können:</translation>
    </message>
    <message>
        <source>Not all signs could be imported from:</source>
        <translation>Nicht alle Gebärden aus dieser Datei konnten importiert werden:</translation>
    </message>
</context>
<context>
    <name>SignSaver</name>
    <message>
        <source>No dictionary is open.</source>
        <translation>Es ist kein Wörterbuch geöffnet.</translation>
    </message>
    <message>
        <source>The sign has no id.</source>
        <translation>Die Gebärde hat keine ID.</translation>
    </message>
    <message>
        <source>The save did not end.</source>
        <translation>Das Speichern wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The sign file could not be written.</source>
        <translation>Die Gebärdendatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Sign not saved</source>
        <translation>Gebärde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Das Update konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The download of the update failed. Please check your internet connection and try again later.</source>
        <translation>Das Herunterladen des Updates ist fehlgeschlagen. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update file could not be downloaded from the Talvo website.</source>
        <translation>Die Update-Datei konnte nicht von der Talvo-Website heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The downloaded update does not carry a valid Talvo signature, so it was not started. Please download the update from the Talvo website.</source>
        <translation>Das heruntergeladene Update trägt keine gültige Talvo-Signatur und wurde deshalb nicht gestartet. Bitte laden Sie das Update von der Talvo-Website herunter.</translation>
    </message>
    <message>
        <source>The Talvo website offered an update file without a usable name.</source>
        <translation>Die Talvo-Website hat eine Update-Datei ohne verwendbaren Namen angeboten.</translation>
    </message>
    <message>
        <source>The downloaded update holds no installer.</source>
        <translation>Das heruntergeladene Update enthält kein Installationsprogramm.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started.</source>
        <translation>Das Installationsprogramm des Updates konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>The last opened dictionary could not be found.</source>
        <translation>Das zuletzt geöffnete Wörterbuch wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Please select another dictionary to open.</source>
        <translation>Bitte wählen Sie ein anderes Wörterbuch zum Öffnen.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select dictionary to open</source>
        <translation>Wörterbuch zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>No dictionary</source>
        <translation>Kein Wörterbuch</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
</context>
<context>
    <name>TalvoDatabaseManager</name>
    <message>
        <source>Updating dictionary</source>
        <translation>Wörterbuch wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Updates are also available from our website.</source>
        <translation>Updates gibt es auch auf unserer Website.</translation>
    </message>
    <message>
        <source>Visit Talvo website</source>
        <translation>Talvo-Website besuchen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Don&apos;t update</source>
        <translation>Nicht aktualisieren</translation>
    </message>
    <message>
        <source>New Talvo™ available!</source>
        <translation>Neues Talvo™ verfügbar!</translation>
    </message>
    <message>
        <source>When downloading completes, installation should begin automatically. If a DMG archive opens, drag Talvo.app into your Applications folder.</source>
        <translation>Nach dem Herunterladen sollte die Installation von selbst beginnen. Wenn sich ein DMG-Archiv öffnet, ziehen Sie Talvo.app in Ihren Programme-Ordner.</translation>
    </message>
    <message>
        <source>When downloading completes, your current version will quit and updating will begin.</source>
        <translation>Nach dem Herunterladen wird Ihre jetzige Version beendet und die Aktualisierung beginnt.</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Updates werden heruntergeladen …</translation>
    </message>
    <message>
        <source>Please be patient if download appears to pause at any time; it should resume shortly.</source>
        <translation>Bitte haben Sie Geduld, wenn das Herunterladen zu stocken scheint; es geht gleich weiter.</translation>
    </message>
    <message>
        <source>Cancel update</source>
        <translation>Update abbrechen</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WebProjectUploadDlg</name>
    <message>
        <source>Dictionary was locked against updating by:</source>
        <translation>Das Wörterbuch wurde für Aktualisierungen gesperrt von:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Click to remove all indexing parameters, or             
Drag and drop a single parameter onto this icon to remove it.            
&quot;Right-click&quot; on a parameter also removes it.</source>
        <translation>Klicken, um alle Indexparameter zu entfernen, oder             
Einen einzelnen Parameter auf dieses Symbol ziehen, um ihn zu entfernen.            
Auch ein Rechtsklick auf einen Parameter entfernt ihn.</translation>
    </message>
    <message>
        <source>The current dictionary has been changed by another user - Please reload</source>
        <translation>Das aktuelle Wörterbuch wurde von einem anderen Benutzer geändert – bitte neu laden</translation>
    </message>
    <message>
        <source>Reload dictionary</source>
        <translation>Wörterbuch neu laden</translation>
    </message>
    <message>
        <source>Show sign information</source>
        <translation>Gebärdeninformationen anzeigen</translation>
    </message>
    <message>
        <source>Show parameters</source>
        <translation>Parameter anzeigen</translation>
    </message>
    <message>
        <source>Switch to Photo handshapes</source>
        <translation>Zu Foto-Handformen wechseln</translation>
    </message>
    <message>
        <source>Switch to SignWriting handshapes</source>
        <translation>Zu SignWriting-Handformen wechseln</translation>
    </message>
    <message>
        <source>Show unglossed signs</source>
        <translation>Gebärden ohne Glosse anzeigen</translation>
    </message>
    <message>
        <source>Show parameter folders</source>
        <translation>Parameterordner anzeigen</translation>
    </message>
    <message>
        <source>This command is not available in this version of Talvo yet.</source>
        <translation>Dieser Befehl ist in dieser Version von Talvo noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot find</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Dictionary reloaded</source>
        <translation>Wörterbuch neu geladen</translation>
    </message>
    <message>
        <source>The current sign has been edited by another user.</source>
        <translation>Die aktuelle Gebärde wurde von einem anderen Benutzer bearbeitet.</translation>
    </message>
    <message>
        <source>The current sign has been deleted by another user.</source>
        <translation>Die aktuelle Gebärde wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>All dialects</source>
        <translation>Alle Dialekte</translation>
    </message>
    <message>
        <source>Signs in dictionary</source>
        <translation>Gebärden im Wörterbuch</translation>
    </message>
    <message>
        <source>opening dictionary file:</source>
        <translation>Wörterbuchdatei wird geöffnet:</translation>
    </message>
    <message>
        <source>Change display language</source>
        <translation>Anzeigesprache ändern</translation>
    </message>
    <message>
        <source>Reset display</source>
        <translation>Anzeige zurücksetzen</translation>
    </message>
    <message>
        <source>This dictionary can be edited.</source>
        <translation>Dieses Wörterbuch kann bearbeitet werden.</translation>
    </message>
    <message>
        <source>This dictionary cannot be edited.</source>
        <translation>Dieses Wörterbuch kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>focal</source>
        <translation>zentral</translation>
    </message>
    <message>
        <source>Dialects:</source>
        <translation>Dialekte:</translation>
    </message>
    <message>
        <source>Remove search filter</source>
        <translation>Suchfilter entfernen</translation>
    </message>
    <message>
        <source>Apply search filter</source>
        <translation>Suchfilter anwenden</translation>
    </message>
    <message>
        <source>Hide unglossed signs</source>
        <translation>Gebärden ohne Glosse ausblenden</translation>
    </message>
    <message>
        <source>Hide Photos when pointer over handshape</source>
        <translation>Fotos über Handformen ausblenden</translation>
    </message>
    <message>
        <source>Show Photos when pointer over handshape</source>
        <translation>Fotos über Handformen anzeigen</translation>
    </message>
    <message>
        <source>Search for Signs</source>
        <translation>Gebärden suchen</translation>
    </message>
    <message>
        <source>Click to remove all indexing parameters, or                 &lt;br&gt;Drag and drop a single parameter onto this icon to remove it.                &lt;br&gt;Right-click on a parameter also removes it.</source>
        <translation>Klicken, um alle Indexparameter zu entfernen, oder                 &lt;br&gt;Einen einzelnen Parameter auf dieses Symbol ziehen, um ihn zu entfernen.                &lt;br&gt;Auch ein Rechtsklick auf einen Parameter entfernt ihn.</translation>
    </message>
    <message>
        <source>Search for signs</source>
        <translation>Nach Gebärden suchen</translation>
    </message>
    <message>
        <source>View signs by dialect</source>
        <translation>Gebärden nach Dialekt anzeigen</translation>
    </message>
    <message>
        <source>New sign</source>
        <translation>Neue Gebärde</translation>
    </message>
    <message>
        <source>Open editor for sign</source>
        <translation>Editor für die Gebärde öffnen</translation>
    </message>
    <message>
        <source>Save changes to sign</source>
        <translation>Änderungen an der Gebärde speichern</translation>
    </message>
    <message>
        <source>Close editor</source>
        <translation>Editor schließen</translation>
    </message>
    <message>
        <source>Delete sign entry</source>
        <translation>Gebärdeneintrag löschen</translation>
    </message>
    <message>
        <source>Tools for dictionary tasks</source>
        <translation>Werkzeuge für Wörterbuchaufgaben</translation>
    </message>
    <message>
        <source>Add new gloss or sense</source>
        <translation>Neue Glosse oder Bedeutung hinzufügen</translation>
    </message>
    <message>
        <source>Add a new gloss or sense</source>
        <translation>Eine neue Glosse oder Bedeutung hinzufügen</translation>
    </message>
    <message>
        <source>Read the Help documents</source>
        <translation>Hilfedokumente lesen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with Talvo</source>
        <translation>Hilfe zu Talvo</translation>
    </message>
    <message>
        <source>Open dictionary</source>
        <translation>Wörterbuch öffnen</translation>
    </message>
    <message>
        <source>Open an existing dictionary</source>
        <translation>Ein vorhandenes Wörterbuch öffnen</translation>
    </message>
    <message>
        <source>Open existing dictionary</source>
        <translation>Vorhandenes Wörterbuch öffnen</translation>
    </message>
    <message>
        <source>About dictionary</source>
        <translation>Über das Wörterbuch</translation>
    </message>
    <message>
        <source>Read about the current dictionary</source>
        <translation>Informationen zum aktuellen Wörterbuch</translation>
    </message>
    <message>
        <source>All About This Dictionary</source>
        <translation>Alles über dieses Wörterbuch</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Neues Wörterbuch</translation>
    </message>
    <message>
        <source>Create a new dictionary</source>
        <translation>Ein neues Wörterbuch anlegen</translation>
    </message>
    <message>
        <source>Create new dictionary</source>
        <translation>Neues Wörterbuch anlegen</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Wörterbuch importieren</translation>
    </message>
    <message>
        <source>Import dictionary from a .pelda file
 (opens as new dictionary)</source>
        <translation>Wörterbuch aus einer .pelda-Datei importieren
 (wird als neues Wörterbuch geöffnet)</translation>
    </message>
    <message>
        <source>Import dictionary archive</source>
        <translation>Wörterbucharchiv importieren</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Wörterbuch exportieren</translation>
    </message>
    <message>
        <source>Export this dictionary as a .pelda file</source>
        <translation>Dieses Wörterbuch als .pelda-Datei exportieren</translation>
    </message>
    <message>
        <source>Export dictionary archive</source>
        <translation>Wörterbucharchiv exportieren</translation>
    </message>
    <message>
        <source>Upload dictionary</source>
        <translation>Wörterbuch hochladen</translation>
    </message>
    <message>
        <source>Upload this dictionary to the Web</source>
        <translation>Dieses Wörterbuch ins Web hochladen</translation>
    </message>
    <message>
        <source>Delete dictionaries</source>
        <translation>Wörterbücher löschen</translation>
    </message>
    <message>
        <source>Bulk add sign videos</source>
        <translation>Gebärdenvideos gesammelt hinzufügen</translation>
    </message>
    <message>
        <source>Add new signs to dictionary by adding videos in bulk.</source>
        <translation>Dem Wörterbuch neue Gebärden durch gesammeltes Hinzufügen von Videos hinzufügen.</translation>
    </message>
    <message>
        <source>Written languages</source>
        <translation>Schriftsprachen</translation>
    </message>
    <message>
        <source>Edit settings used for recording glosses, sentences and comments</source>
        <translation>Einstellungen für Glossen, Sätze und Kommentare bearbeiten</translation>
    </message>
    <message>
        <source>Grammar categories</source>
        <translation>Grammatikkategorien</translation>
    </message>
    <message>
        <source>Edit grammar categories</source>
        <translation>Grammatikkategorien bearbeiten</translation>
    </message>
    <message>
        <source>Dialects</source>
        <translation>Dialekte</translation>
    </message>
    <message>
        <source>Edit sign dialects</source>
        <translation>Gebärdendialekte bearbeiten</translation>
    </message>
    <message>
        <source>About Talvo</source>
        <translation>Über Talvo</translation>
    </message>
    <message>
        <source>Read about Talvo</source>
        <translation>Informationen über Talvo</translation>
    </message>
    <message>
        <source>All About Talvo</source>
        <translation>Alles über Talvo</translation>
    </message>
    <message>
        <source>Update Talvo</source>
        <translation>Talvo aktualisieren</translation>
    </message>
    <message>
        <source>Check for program updates</source>
        <translation>Nach Programmaktualisierungen suchen</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Rückmeldung senden</translation>
    </message>
    <message>
        <source>Contact us about Talvo</source>
        <translation>Kontakt zu Talvo aufnehmen</translation>
    </message>
    <message>
        <source>Send error report</source>
        <translation>Fehlerbericht senden</translation>
    </message>
    <message>
        <source>Contact us about errors in Talvo</source>
        <translation>Fehler in Talvo melden</translation>
    </message>
    <message>
        <source>Close Talvo</source>
        <translation>Talvo schließen</translation>
    </message>
    <message>
        <source>Close and Exit Talvo</source>
        <translation>Talvo schließen und beenden</translation>
    </message>
    <message>
        <source>Help (Getting started)</source>
        <translation>Hilfe (Erste Schritte)</translation>
    </message>
    <message>
        <source>Help for getting started with Talvo</source>
        <translation>Hilfe für die ersten Schritte mit Talvo</translation>
    </message>
    <message>
        <source>&lt;I&gt;&lt;B style=&apos;color:palette(highlight);&apos;&gt;Open&lt;/I&gt;&lt;/B&gt; a dictionary that you&apos;ve already imported or started</source>
        <translation>Ein bereits importiertes oder begonnenes Wörterbuch &lt;I&gt;&lt;B style=&apos;color:palette(highlight);&apos;&gt;öffnen&lt;/I&gt;&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Start a &lt;I&gt;&lt;B style=&quot;color:palette(highlight);&quot;&gt;new&lt;/I&gt;&lt;/B&gt; dictionary</source>
        <translation>Ein &lt;I&gt;&lt;B style=&quot;color:palette(highlight);&quot;&gt;neues&lt;/I&gt;&lt;/B&gt; Wörterbuch beginnen</translation>
    </message>
    <message>
        <source>&lt;I&gt;&lt;B style=&quot;color:palette(highlight);&quot;&gt;Import&lt;/I&gt;&lt;/B&gt; a dictionary from a .pelda file</source>
        <translation>Ein Wörterbuch aus einer .pelda-Datei &lt;I&gt;&lt;B style=&quot;color:palette(highlight);&quot;&gt;importieren&lt;/I&gt;&lt;/B&gt;</translation>
    </message>
    <message>
        <source>There is no dictionary open.</source>
        <translation>Es ist kein Wörterbuch geöffnet.</translation>
    </message>
    <message>
        <source>What can you do now?</source>
        <translation>Was können Sie jetzt tun?</translation>
    </message>
    <message>
        <source>Use the tools menu (on right):</source>
        <translation>Verwenden Sie das Werkzeugmenü (rechts):</translation>
    </message>
    <message>
        <source>The tools menu can be shown anytime.</source>
        <translation>Das Werkzeugmenü kann jederzeit angezeigt werden.</translation>
    </message>
    <message>
        <source>Click on the blue wrench icon (top right).</source>
        <translation>Klicken Sie auf das blaue Schraubenschlüssel-Symbol (oben rechts).</translation>
    </message>
    <message>
        <source>The following picture files cannot be displayed by a web browser.</source>
        <translation>Die folgenden Bilddateien können von einem Webbrowser nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>They have been converted to PNG format to fix this problem.</source>
        <translation>Sie wurden in das PNG-Format umgewandelt, um dieses Problem zu beheben.</translation>
    </message>
    <message>
        <source>If this dictionary has been uploaded to</source>
        <translation>Falls dieses Wörterbuch hochgeladen wurde nach</translation>
    </message>
    <message>
        <source>, please upload it again so that these pictures will be displayed there.</source>
        <translation>, laden Sie es bitte erneut hoch, damit diese Bilder dort angezeigt werden.</translation>
    </message>
</context>
</TS>
