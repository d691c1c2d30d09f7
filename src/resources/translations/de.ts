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
    <name>BulkImportOptionsDlg</name>
    <message>
        <source>Videos selected:</source>
        <translation>Ausgewählte Videos:</translation>
    </message>
    <message>
        <source>Dialects selected:</source>
        <translation>Ausgewählte Dialekte:</translation>
    </message>
    <message>
        <source>Select dialect(s) for signs</source>
        <translation>Dialekt(e) für die Gebärden auswählen</translation>
    </message>
    <message>
        <source>Add signs to dictionary</source>
        <translation>Gebärden zum Wörterbuch hinzufügen</translation>
    </message>
</context>
<context>
    <name>BulkVideoImport</name>
    <message>
        <source>Saving signs...</source>
        <translation>Gebärden werden gespeichert...</translation>
    </message>
</context>
<context>
    <name>CheckedFiles</name>
    <message>
        <source>It lies outside the folder it belongs to.</source>
        <translation>Dieser Pfad liegt außerhalb des Ordners, zu dem er gehört.</translation>
    </message>
    <message>
        <source>A folder on its way is a symbolic link or not a folder.</source>
        <translation>Ein Ordner auf dem Weg dorthin ist eine symbolische Verknüpfung oder kein Ordner.</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>Dieser Pfad ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Dieser Pfad ist keine normale Datei.</translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation>Dieser Pfad ist kein Ordner.</translation>
    </message>
</context>
<context>
    <name>ComponentDescriptions</name>
    <message>
        <source>Index</source>
        <translation>Zeigefinger</translation>
    </message>
    <message>
        <source>Index on Circle</source>
        <translation>Zeigefinger auf Kreis</translation>
    </message>
    <message>
        <source>Index on Cup</source>
        <translation>Zeigefinger auf Schale</translation>
    </message>
    <message>
        <source>Index on Oval</source>
        <translation>Zeigefinger auf Oval</translation>
    </message>
    <message>
        <source>Index on Hinge</source>
        <translation>Zeigefinger auf Knick</translation>
    </message>
    <message>
        <source>Index on Angle</source>
        <translation>Zeigefinger auf Winkel</translation>
    </message>
    <message>
        <source>Index Bent</source>
        <translation>Zeigefinger gebeugt</translation>
    </message>
    <message>
        <source>Index Bent on Cup</source>
        <translation>Zeigefinger gebeugt auf Schale</translation>
    </message>
    <message>
        <source>Index Bent on Fist Thumb Under</source>
        <translation>Zeigefinger gebeugt auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Index Raised Knuckle</source>
        <translation>Zeigefinger mit gehobenem Knöchel</translation>
    </message>
    <message>
        <source>Index Cup</source>
        <translation>Zeigefinger gewölbt</translation>
    </message>
    <message>
        <source>Index Hinge</source>
        <translation>Zeigefinger abgeknickt</translation>
    </message>
    <message>
        <source>Index Hinge on Fist Thumb Under</source>
        <translation>Zeigefinger abgeknickt auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Index Raised Knuckle on Fist Thumb Under</source>
        <translation>Zeigefinger mit gehobenem Knöchel auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Index Middle</source>
        <translation>Zeige- und Mittelfinger</translation>
    </message>
    <message>
        <source>Index Middle Raised Knuckles</source>
        <translation>Zeige- und Mittelfinger mit gehobenen Knöcheln</translation>
    </message>
    <message>
        <source>Index Middle Bent</source>
        <translation>Zeige- und Mittelfinger gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Unit</source>
        <translation>Zeige- und Mittelfinger geschlossen</translation>
    </message>
    <message>
        <source>Index Middle Unit Bent</source>
        <translation>Zeige- und Mittelfinger geschlossen und gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Cross</source>
        <translation>Zeige- und Mittelfinger gekreuzt</translation>
    </message>
    <message>
        <source>Index Middle Cross Bent</source>
        <translation>Zeige- und Mittelfinger gekreuzt und gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Spread</source>
        <translation>Zeige- und Mittelfinger gespreizt</translation>
    </message>
    <message>
        <source>Index Middle Spread Bent</source>
        <translation>Zeige- und Mittelfinger gespreizt und gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Spread Raised Knuckles</source>
        <translation>Zeige- und Mittelfinger gespreizt und mit gehobenen Knöcheln</translation>
    </message>
    <message>
        <source>Index Middle Hinge</source>
        <translation>Zeige- und Mittelfinger abgeknickt</translation>
    </message>
    <message>
        <source>Index Middle Hinge Spread</source>
        <translation>Zeige- und Mittelfinger abgeknickt und gespreizt</translation>
    </message>
    <message>
        <source>Index Up, Middle Hinge</source>
        <translation>Zeigefinger nach oben, Mittelfinger abgeknickt</translation>
    </message>
    <message>
        <source>Index Hinge, Middle Up</source>
        <translation>Zeigefinger abgeknickt, Mittelfinger nach oben</translation>
    </message>
    <message>
        <source>Index Middle on Circle</source>
        <translation>Zeige- und Mittelfinger auf Kreis</translation>
    </message>
    <message>
        <source>Index Middle Unit on Fist Thumb Under</source>
        <translation>Zeige- und Mittelfinger geschlossen auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Index Middle Thumb</source>
        <translation>Zeige-, Mittelfinger und Daumen</translation>
    </message>
    <message>
        <source>Index Middle Thumb Bent</source>
        <translation>Zeige-, Mittelfinger und Daumen gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Unit</source>
        <translation>Zeige-, Mittelfinger und Daumen geschlossen</translation>
    </message>
    <message>
        <source>Index Middle Thumb Spread</source>
        <translation>Zeige-, Mittelfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Hinge</source>
        <translation>Zeige-, Mittelfinger und Daumen abgeknickt</translation>
    </message>
    <message>
        <source>Index Middle Hinge Spread, Thumb Side</source>
        <translation>Zeige- und Mittelfinger abgeknickt und gespreizt, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Middle Thumb Cross</source>
        <translation>Zeige-, Mittelfinger und Daumen gekreuzt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Cup</source>
        <translation>Zeige-, Mittelfinger und Daumen gewölbt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Split</source>
        <translation>Zeige-, Mittelfinger und Daumen geteilt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Open</source>
        <translation>Zeige-, Mittelfinger und Daumen offen</translation>
    </message>
    <message>
        <source>Index Middle Thumb Raised Knuckles</source>
        <translation>Zeige-, Mittelfinger und Daumen mit gehobenen Knöcheln</translation>
    </message>
    <message>
        <source>Index Middle Thumb Unit Bent</source>
        <translation>Zeige-, Mittelfinger und Daumen geschlossen und gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Spread Bent</source>
        <translation>Zeige-, Mittelfinger und Daumen gespreizt und gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Hinge Open</source>
        <translation>Zeige-, Mittelfinger und Daumen abgeknickt und offen</translation>
    </message>
    <message>
        <source>Index Middle Thumb Cross Bent</source>
        <translation>Zeige-, Mittelfinger und Daumen gekreuzt und gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Thumb Down</source>
        <translation>Zeige-, Mittelfinger und Daumen nach unten</translation>
    </message>
    <message>
        <source>Index Middle Thumb Up</source>
        <translation>Zeige-, Mittelfinger und Daumen nach oben</translation>
    </message>
    <message>
        <source>Index Middle Thumb Heel</source>
        <translation>Zeige-, Mittelfinger und Daumen mit Ballen</translation>
    </message>
    <message>
        <source>Index Middle Unit, Thumb Side</source>
        <translation>Zeige- und Mittelfinger geschlossen, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Middle Spread, Thumb Side</source>
        <translation>Zeige- und Mittelfinger gespreizt, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Middle Bent, Thumb Side</source>
        <translation>Zeige- und Mittelfinger gebeugt, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Middle Cross, Thumb Side</source>
        <translation>Zeige- und Mittelfinger gekreuzt, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Middle Unit, Thumb Forward</source>
        <translation>Zeige- und Mittelfinger geschlossen, Daumen vorn</translation>
    </message>
    <message>
        <source>Index Middle Spread, Thumb Forward</source>
        <translation>Zeige- und Mittelfinger gespreizt, Daumen vorn</translation>
    </message>
    <message>
        <source>Index Middle Hinge, Thumb Forward</source>
        <translation>Zeige- und Mittelfinger abgeknickt, Daumen vorn</translation>
    </message>
    <message>
        <source>Index Middle Bent, Thumb Forward</source>
        <translation>Zeige- und Mittelfinger gebeugt, Daumen vorn</translation>
    </message>
    <message>
        <source>Index Middle Unit, Thumb Under</source>
        <translation>Zeige- und Mittelfinger geschlossen, Daumen darunter</translation>
    </message>
    <message>
        <source>Index Middle Spread, Thumb Under</source>
        <translation>Zeige- und Mittelfinger gespreizt, Daumen darunter</translation>
    </message>
    <message>
        <source>Index Middle Hinge, Thumb Under</source>
        <translation>Zeige- und Mittelfinger abgeknickt, Daumen darunter</translation>
    </message>
    <message>
        <source>Index Middle Cross, Thumb Under</source>
        <translation>Zeige- und Mittelfinger gekreuzt, Daumen darunter</translation>
    </message>
    <message>
        <source>Index Up, Middle Hinge, Thumb Side</source>
        <translation>Zeigefinger nach oben, Mittelfinger abgeknickt, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Hinge, Middle Up, Thumb Side</source>
        <translation>Zeigefinger abgeknickt, Mittelfinger nach oben, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Middle Thumb Curve</source>
        <translation>Zeige-, Mittelfinger und Daumen gebogen</translation>
    </message>
    <message>
        <source>Index Middle Thumb Curve Open</source>
        <translation>Zeige-, Mittelfinger und Daumen gebogen und offen</translation>
    </message>
    <message>
        <source>Index Middle Thumb Curve, Thumb Inside</source>
        <translation>Zeige-, Mittelfinger und Daumen gebogen, Daumen innen</translation>
    </message>
    <message>
        <source>Index Middle Thumb on Circle</source>
        <translation>Zeige-, Mittelfinger und Daumen auf Kreis</translation>
    </message>
    <message>
        <source>Index Middle Thumb on Cup</source>
        <translation>Zeige-, Mittelfinger und Daumen auf Schale</translation>
    </message>
    <message>
        <source>Index Middle Thumb on Oval</source>
        <translation>Zeige-, Mittelfinger und Daumen auf Oval</translation>
    </message>
    <message>
        <source>Four Fingers</source>
        <translation>Vier Finger</translation>
    </message>
    <message>
        <source>Four Fingers Bent</source>
        <translation>Vier Finger gebeugt</translation>
    </message>
    <message>
        <source>Four Fingers Hinge</source>
        <translation>Vier Finger abgeknickt</translation>
    </message>
    <message>
        <source>Four Fingers Spread</source>
        <translation>Vier Finger gespreizt</translation>
    </message>
    <message>
        <source>Four Fingers Spread Bent</source>
        <translation>Vier Finger gespreizt und gebeugt</translation>
    </message>
    <message>
        <source>Four Fingers Raised Knuckles</source>
        <translation>Vier Finger mit gehobenen Knöcheln</translation>
    </message>
    <message>
        <source>Four Fingers Cup</source>
        <translation>Vier Finger gewölbt</translation>
    </message>
    <message>
        <source>Four Fingers Hinge Spread</source>
        <translation>Vier Finger abgeknickt und gespreizt</translation>
    </message>
    <message>
        <source>Five Fingers Spread</source>
        <translation>Fünf Finger gespreizt</translation>
    </message>
    <message>
        <source>Five Fingers Spread Bent</source>
        <translation>Fünf Finger gespreizt und gebeugt</translation>
    </message>
    <message>
        <source>Five Fingers Spread Raised Knuckles</source>
        <translation>Fünf Finger gespreizt und mit gehobenen Knöcheln</translation>
    </message>
    <message>
        <source>Five Fingers Spread Hinge</source>
        <translation>Fünf Finger gespreizt und abgeknickt</translation>
    </message>
    <message>
        <source>Five Fingers Spread Cup</source>
        <translation>Fünf Finger gespreizt und gewölbt</translation>
    </message>
    <message>
        <source>Five Fingers Spread, Thumb Forward</source>
        <translation>Fünf Finger gespreizt, Daumen vorn</translation>
    </message>
    <message>
        <source>Five Fingers Spread, Thumb Under</source>
        <translation>Fünf Finger gespreizt, Daumen darunter</translation>
    </message>
    <message>
        <source>Five Fingers Spread Heel</source>
        <translation>Fünf Finger gespreizt und mit Ballen</translation>
    </message>
    <message>
        <source>Five Fingers Spread Hinge Open</source>
        <translation>Fünf Finger gespreizt, abgeknickt und offen</translation>
    </message>
    <message>
        <source>Five Fingers Spread Hinge, Thumb Side</source>
        <translation>Fünf Finger gespreizt und abgeknickt, Daumen seitlich</translation>
    </message>
    <message>
        <source>Five Fingers Cross</source>
        <translation>Fünf Finger gekreuzt</translation>
    </message>
    <message>
        <source>Five Fingers Cross Bent</source>
        <translation>Fünf Finger gekreuzt und gebeugt</translation>
    </message>
    <message>
        <source>Five Fingers Split</source>
        <translation>Fünf Finger geteilt</translation>
    </message>
    <message>
        <source>Five Fingers Split Bent</source>
        <translation>Fünf Finger geteilt und gebeugt</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flachhand</translation>
    </message>
    <message>
        <source>Flat, Between Palm Facings</source>
        <translation>Flachhand, zwischen zwei Handstellungen</translation>
    </message>
    <message>
        <source>Flat Bent</source>
        <translation>Flachhand gebeugt</translation>
    </message>
    <message>
        <source>Flat Heel</source>
        <translation>Flachhand mit Ballen</translation>
    </message>
    <message>
        <source>Flat Hinge</source>
        <translation>Flachhand abgeknickt</translation>
    </message>
    <message>
        <source>Flat Hinge Open</source>
        <translation>Flachhand abgeknickt und offen</translation>
    </message>
    <message>
        <source>Flat Raised Knuckles</source>
        <translation>Flachhand mit gehobenen Knöcheln</translation>
    </message>
    <message>
        <source>Flat, Thumb Side</source>
        <translation>Flachhand, Daumen seitlich</translation>
    </message>
    <message>
        <source>Flat, Thumb Forward</source>
        <translation>Flachhand, Daumen vorn</translation>
    </message>
    <message>
        <source>Flat, Thumb Under</source>
        <translation>Flachhand, Daumen darunter</translation>
    </message>
    <message>
        <source>Flat Cup</source>
        <translation>Flachhand gewölbt</translation>
    </message>
    <message>
        <source>Flat Cup Open</source>
        <translation>Flachhand gewölbt und offen</translation>
    </message>
    <message>
        <source>Claw</source>
        <translation>Kralle</translation>
    </message>
    <message>
        <source>Claw Spread</source>
        <translation>Kralle gespreizt</translation>
    </message>
    <message>
        <source>Claw, Thumb Side</source>
        <translation>Kralle, Daumen seitlich</translation>
    </message>
    <message>
        <source>Claw Open</source>
        <translation>Kralle offen</translation>
    </message>
    <message>
        <source>Hook Curlicue</source>
        <translation>Haken mit Kringel</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Hook Spread</source>
        <translation>Haken gespreizt</translation>
    </message>
    <message>
        <source>Hook, Thumb Side</source>
        <translation>Haken, Daumen seitlich</translation>
    </message>
    <message>
        <source>Cup</source>
        <translation>Schale</translation>
    </message>
    <message>
        <source>Cup Open</source>
        <translation>Schale offen</translation>
    </message>
    <message>
        <source>Cup Spread</source>
        <translation>Schale gespreizt</translation>
    </message>
    <message>
        <source>Cup, Thumb Side</source>
        <translation>Schale, Daumen seitlich</translation>
    </message>
    <message>
        <source>Curlicue</source>
        <translation>Kringel</translation>
    </message>
    <message>
        <source>Curlicue Open</source>
        <translation>Kringel offen</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circle Open</source>
        <translation>Kreis offen</translation>
    </message>
    <message>
        <source>Circle Spread</source>
        <translation>Kreis gespreizt</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Oval Open</source>
        <translation>Oval offen</translation>
    </message>
    <message>
        <source>Oval Spread</source>
        <translation>Oval gespreizt</translation>
    </message>
    <message>
        <source>Hinge</source>
        <translation>Knick</translation>
    </message>
    <message>
        <source>Hinge Open</source>
        <translation>Knick offen</translation>
    </message>
    <message>
        <source>Hinge Spread</source>
        <translation>Knick gespreizt</translation>
    </message>
    <message>
        <source>Hinge, Thumb Side</source>
        <translation>Knick, Daumen seitlich</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angle Open</source>
        <translation>Winkel offen</translation>
    </message>
    <message>
        <source>Angle Spread</source>
        <translation>Winkel gespreizt</translation>
    </message>
    <message>
        <source>Angle, Thumb Side</source>
        <translation>Winkel, Daumen seitlich</translation>
    </message>
    <message>
        <source>Five Fingers Unit</source>
        <translation>Fünf Finger geschlossen</translation>
    </message>
    <message>
        <source>Five Fingers Unit Bent</source>
        <translation>Fünf Finger geschlossen und gebeugt</translation>
    </message>
    <message>
        <source>Five Fingers Down</source>
        <translation>Fünf Finger nach unten</translation>
    </message>
    <message>
        <source>Five Fingers Up</source>
        <translation>Fünf Finger nach oben</translation>
    </message>
    <message>
        <source>Index Middle Ring</source>
        <translation>Zeige-, Mittel- und Ringfinger</translation>
    </message>
    <message>
        <source>Index Middle Ring Bent</source>
        <translation>Zeige-, Mittel- und Ringfinger gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Ring Hinge</source>
        <translation>Zeige-, Mittel- und Ringfinger abgeknickt</translation>
    </message>
    <message>
        <source>Index Middle Ring Spread</source>
        <translation>Zeige-, Mittel- und Ringfinger gespreizt</translation>
    </message>
    <message>
        <source>Index Middle Ring Unit</source>
        <translation>Zeige-, Mittel- und Ringfinger geschlossen</translation>
    </message>
    <message>
        <source>Index Middle Ring Raised Knuckles</source>
        <translation>Zeige-, Mittel- und Ringfinger mit gehobenen Knöcheln</translation>
    </message>
    <message>
        <source>Index Middle Ring Cup</source>
        <translation>Zeige-, Mittel- und Ringfinger gewölbt</translation>
    </message>
    <message>
        <source>Index Middle Ring Spread Bent</source>
        <translation>Zeige-, Mittel- und Ringfinger gespreizt und gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Ring Spread Hinge</source>
        <translation>Zeige-, Mittel- und Ringfinger gespreizt und abgeknickt</translation>
    </message>
    <message>
        <source>Index Middle Ring, Thumb Side</source>
        <translation>Zeige-, Mittel- und Ringfinger, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb</source>
        <translation>Zeige-, Mittel-, Ringfinger und Daumen</translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb Spread</source>
        <translation>Zeige-, Mittel-, Ringfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb Hinge</source>
        <translation>Zeige-, Mittel-, Ringfinger und Daumen abgeknickt</translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb Bent</source>
        <translation>Zeige-, Mittel-, Ringfinger und Daumen gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Ring on Circle</source>
        <translation>Zeige-, Mittel- und Ringfinger auf Kreis</translation>
    </message>
    <message>
        <source>Index Middle Ring on Cup</source>
        <translation>Zeige-, Mittel- und Ringfinger auf Schale</translation>
    </message>
    <message>
        <source>Baby</source>
        <translation>Kleinfinger</translation>
    </message>
    <message>
        <source>Baby Bent</source>
        <translation>Kleinfinger gebeugt</translation>
    </message>
    <message>
        <source>Baby Hinge</source>
        <translation>Kleinfinger abgeknickt</translation>
    </message>
    <message>
        <source>Baby Raised Knuckle</source>
        <translation>Kleinfinger mit gehobenem Knöchel</translation>
    </message>
    <message>
        <source>Baby Up</source>
        <translation>Kleinfinger nach oben</translation>
    </message>
    <message>
        <source>Baby Down</source>
        <translation>Kleinfinger nach unten</translation>
    </message>
    <message>
        <source>Baby Thumb</source>
        <translation>Kleinfinger und Daumen</translation>
    </message>
    <message>
        <source>Baby Thumb Spread</source>
        <translation>Kleinfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Baby Thumb Bent</source>
        <translation>Kleinfinger und Daumen gebeugt</translation>
    </message>
    <message>
        <source>Baby Thumb Hinge</source>
        <translation>Kleinfinger und Daumen abgeknickt</translation>
    </message>
    <message>
        <source>Baby on Circle</source>
        <translation>Kleinfinger auf Kreis</translation>
    </message>
    <message>
        <source>Baby on Cup</source>
        <translation>Kleinfinger auf Schale</translation>
    </message>
    <message>
        <source>Baby on Fist Thumb Under</source>
        <translation>Kleinfinger auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Baby Bent on Fist Thumb Under</source>
        <translation>Kleinfinger gebeugt auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Index Middle Baby</source>
        <translation>Zeige-, Mittel- und Kleinfinger</translation>
    </message>
    <message>
        <source>Index Middle Baby Bent</source>
        <translation>Zeige-, Mittel- und Kleinfinger gebeugt</translation>
    </message>
    <message>
        <source>Index Middle Baby Spread</source>
        <translation>Zeige-, Mittel- und Kleinfinger gespreizt</translation>
    </message>
    <message>
        <source>Index Middle Baby Hinge</source>
        <translation>Zeige-, Mittel- und Kleinfinger abgeknickt</translation>
    </message>
    <message>
        <source>Index Middle Baby Thumb</source>
        <translation>Zeige-, Mittel-, Kleinfinger und Daumen</translation>
    </message>
    <message>
        <source>Index Middle Baby Thumb Spread</source>
        <translation>Zeige-, Mittel-, Kleinfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Index Baby</source>
        <translation>Zeige- und Kleinfinger</translation>
    </message>
    <message>
        <source>Index Baby Spread</source>
        <translation>Zeige- und Kleinfinger gespreizt</translation>
    </message>
    <message>
        <source>Index Baby Bent</source>
        <translation>Zeige- und Kleinfinger gebeugt</translation>
    </message>
    <message>
        <source>Index Baby Hinge</source>
        <translation>Zeige- und Kleinfinger abgeknickt</translation>
    </message>
    <message>
        <source>Index Baby Thumb</source>
        <translation>Zeige-, Kleinfinger und Daumen</translation>
    </message>
    <message>
        <source>Index Baby Thumb Spread</source>
        <translation>Zeige-, Kleinfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ringfinger</translation>
    </message>
    <message>
        <source>Ring Bent</source>
        <translation>Ringfinger gebeugt</translation>
    </message>
    <message>
        <source>Ring Hinge</source>
        <translation>Ringfinger abgeknickt</translation>
    </message>
    <message>
        <source>Ring Raised Knuckle</source>
        <translation>Ringfinger mit gehobenem Knöchel</translation>
    </message>
    <message>
        <source>Ring Thumb</source>
        <translation>Ringfinger und Daumen</translation>
    </message>
    <message>
        <source>Ring Thumb Spread</source>
        <translation>Ringfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Ring Baby</source>
        <translation>Ring- und Kleinfinger</translation>
    </message>
    <message>
        <source>Ring Baby Spread</source>
        <translation>Ring- und Kleinfinger gespreizt</translation>
    </message>
    <message>
        <source>Ring Baby Thumb</source>
        <translation>Ring-, Kleinfinger und Daumen</translation>
    </message>
    <message>
        <source>Ring on Fist Thumb Under</source>
        <translation>Ringfinger auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Index Ring Baby</source>
        <translation>Zeige-, Ring- und Kleinfinger</translation>
    </message>
    <message>
        <source>Index Ring Baby Spread</source>
        <translation>Zeige-, Ring- und Kleinfinger gespreizt</translation>
    </message>
    <message>
        <source>Index Ring Baby Bent</source>
        <translation>Zeige-, Ring- und Kleinfinger gebeugt</translation>
    </message>
    <message>
        <source>Index Ring Baby Thumb</source>
        <translation>Zeige-, Ring-, Kleinfinger und Daumen</translation>
    </message>
    <message>
        <source>Index Ring Baby Thumb Spread</source>
        <translation>Zeige-, Ring-, Kleinfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittelfinger</translation>
    </message>
    <message>
        <source>Middle Bent</source>
        <translation>Mittelfinger gebeugt</translation>
    </message>
    <message>
        <source>Middle Hinge</source>
        <translation>Mittelfinger abgeknickt</translation>
    </message>
    <message>
        <source>Middle Raised Knuckle</source>
        <translation>Mittelfinger mit gehobenem Knöchel</translation>
    </message>
    <message>
        <source>Middle Cup</source>
        <translation>Mittelfinger gewölbt</translation>
    </message>
    <message>
        <source>Middle Thumb</source>
        <translation>Mittelfinger und Daumen</translation>
    </message>
    <message>
        <source>Middle Thumb Spread</source>
        <translation>Mittelfinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Middle Thumb Hinge</source>
        <translation>Mittelfinger und Daumen abgeknickt</translation>
    </message>
    <message>
        <source>Middle Ring</source>
        <translation>Mittel- und Ringfinger</translation>
    </message>
    <message>
        <source>Middle Ring Spread</source>
        <translation>Mittel- und Ringfinger gespreizt</translation>
    </message>
    <message>
        <source>Middle Ring Thumb</source>
        <translation>Mittel-, Ringfinger und Daumen</translation>
    </message>
    <message>
        <source>Middle Baby</source>
        <translation>Mittel- und Kleinfinger</translation>
    </message>
    <message>
        <source>Middle on Circle</source>
        <translation>Mittelfinger auf Kreis</translation>
    </message>
    <message>
        <source>Middle on Fist Thumb Under</source>
        <translation>Mittelfinger auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Middle Ring Baby</source>
        <translation>Mittel-, Ring- und Kleinfinger</translation>
    </message>
    <message>
        <source>Middle Ring Baby Spread</source>
        <translation>Mittel-, Ring- und Kleinfinger gespreizt</translation>
    </message>
    <message>
        <source>Middle Ring Baby Bent</source>
        <translation>Mittel-, Ring- und Kleinfinger gebeugt</translation>
    </message>
    <message>
        <source>Middle Ring Baby Hinge</source>
        <translation>Mittel-, Ring- und Kleinfinger abgeknickt</translation>
    </message>
    <message>
        <source>Middle Ring Baby on Circle</source>
        <translation>Mittel-, Ring- und Kleinfinger auf Kreis</translation>
    </message>
    <message>
        <source>Middle Ring Baby on Oval</source>
        <translation>Mittel-, Ring- und Kleinfinger auf Oval</translation>
    </message>
    <message>
        <source>Middle Ring Baby on Hinge</source>
        <translation>Mittel-, Ring- und Kleinfinger auf Knick</translation>
    </message>
    <message>
        <source>Middle Ring Baby on Angle</source>
        <translation>Mittel-, Ring- und Kleinfinger auf Winkel</translation>
    </message>
    <message>
        <source>Index Thumb</source>
        <translation>Zeigefinger und Daumen</translation>
    </message>
    <message>
        <source>Index Thumb Spread</source>
        <translation>Zeigefinger und Daumen gespreizt</translation>
    </message>
    <message>
        <source>Index Thumb Bent</source>
        <translation>Zeigefinger und Daumen gebeugt</translation>
    </message>
    <message>
        <source>Index Thumb Unit</source>
        <translation>Zeigefinger und Daumen geschlossen</translation>
    </message>
    <message>
        <source>Index Thumb Cross</source>
        <translation>Zeigefinger und Daumen gekreuzt</translation>
    </message>
    <message>
        <source>Index Thumb Open</source>
        <translation>Zeigefinger und Daumen offen</translation>
    </message>
    <message>
        <source>Index Hinge, Thumb Side</source>
        <translation>Zeigefinger abgeknickt, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Hinge, Thumb Forward</source>
        <translation>Zeigefinger abgeknickt, Daumen vorn</translation>
    </message>
    <message>
        <source>Index Hinge Open, Thumb Side</source>
        <translation>Zeigefinger abgeknickt und offen, Daumen seitlich</translation>
    </message>
    <message>
        <source>Index Thumb Hinge</source>
        <translation>Zeigefinger und Daumen abgeknickt</translation>
    </message>
    <message>
        <source>Index Thumb Hinge Open</source>
        <translation>Zeigefinger und Daumen abgeknickt und offen</translation>
    </message>
    <message>
        <source>Index Thumb Raised Knuckle</source>
        <translation>Zeigefinger und Daumen mit gehobenem Knöchel</translation>
    </message>
    <message>
        <source>Index Thumb Cup</source>
        <translation>Zeigefinger und Daumen gewölbt</translation>
    </message>
    <message>
        <source>Index Thumb Cup Open</source>
        <translation>Zeigefinger und Daumen gewölbt und offen</translation>
    </message>
    <message>
        <source>Index Thumb Curve</source>
        <translation>Zeigefinger und Daumen gebogen</translation>
    </message>
    <message>
        <source>Index Thumb Curve Open</source>
        <translation>Zeigefinger und Daumen gebogen und offen</translation>
    </message>
    <message>
        <source>Index Thumb Curve, Thumb Inside</source>
        <translation>Zeigefinger und Daumen gebogen, Daumen innen</translation>
    </message>
    <message>
        <source>Index Thumb Curve on Circle</source>
        <translation>Zeigefinger und Daumen gebogen auf Kreis</translation>
    </message>
    <message>
        <source>Index Thumb Curve on Cup</source>
        <translation>Zeigefinger und Daumen gebogen auf Schale</translation>
    </message>
    <message>
        <source>Index Thumb Curve, Thumb Inside on Claw</source>
        <translation>Zeigefinger und Daumen gebogen, Daumen innen, auf Kralle</translation>
    </message>
    <message>
        <source>Index Thumb Circle</source>
        <translation>Zeigefinger und Daumen als Kreis</translation>
    </message>
    <message>
        <source>Index Thumb Circle Open</source>
        <translation>Zeigefinger und Daumen als offener Kreis</translation>
    </message>
    <message>
        <source>Index Thumb Circle, Thumb Inside</source>
        <translation>Zeigefinger und Daumen als Kreis, Daumen innen</translation>
    </message>
    <message>
        <source>Index Thumb Oval</source>
        <translation>Zeigefinger und Daumen als Oval</translation>
    </message>
    <message>
        <source>Index Thumb Oval Open</source>
        <translation>Zeigefinger und Daumen als offenes Oval</translation>
    </message>
    <message>
        <source>Index Thumb Angle</source>
        <translation>Zeigefinger und Daumen als Winkel</translation>
    </message>
    <message>
        <source>Index Thumb Angle Open</source>
        <translation>Zeigefinger und Daumen als offener Winkel</translation>
    </message>
    <message>
        <source>Index Thumb Heel</source>
        <translation>Zeigefinger und Daumen mit Ballen</translation>
    </message>
    <message>
        <source>Index Thumb Down</source>
        <translation>Zeigefinger und Daumen nach unten</translation>
    </message>
    <message>
        <source>Index Thumb Up</source>
        <translation>Zeigefinger und Daumen nach oben</translation>
    </message>
    <message>
        <source>Index Thumb on Fist Thumb Under</source>
        <translation>Zeigefinger und Daumen auf Faust mit Daumen darunter</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Daumen</translation>
    </message>
    <message>
        <source>Thumb Bent</source>
        <translation>Daumen gebeugt</translation>
    </message>
    <message>
        <source>Thumb Hinge</source>
        <translation>Daumen abgeknickt</translation>
    </message>
    <message>
        <source>Thumb Raised Knuckle</source>
        <translation>Daumen mit gehobenem Knöchel</translation>
    </message>
    <message>
        <source>Thumb Up</source>
        <translation>Daumen nach oben</translation>
    </message>
    <message>
        <source>Thumb Down</source>
        <translation>Daumen nach unten</translation>
    </message>
    <message>
        <source>Thumb Forward</source>
        <translation>Daumen vorn</translation>
    </message>
    <message>
        <source>Thumb Side</source>
        <translation>Daumen seitlich</translation>
    </message>
    <message>
        <source>Thumb Under</source>
        <translation>Daumen darunter</translation>
    </message>
    <message>
        <source>Thumb Cross</source>
        <translation>Daumen gekreuzt</translation>
    </message>
    <message>
        <source>Thumb Between Index Middle</source>
        <translation>Daumen zwischen Zeige- und Mittelfinger</translation>
    </message>
    <message>
        <source>Thumb on Circle</source>
        <translation>Daumen auf Kreis</translation>
    </message>
    <message>
        <source>Fist, Thumb Side</source>
        <translation>Faust, Daumen seitlich</translation>
    </message>
    <message>
        <source>Fist, Thumb Forward</source>
        <translation>Faust, Daumen vorn</translation>
    </message>
    <message>
        <source>Fist</source>
        <translation>Faust</translation>
    </message>
    <message>
        <source>Fist Heel</source>
        <translation>Faust mit Ballen</translation>
    </message>
    <message>
        <source>Surface Symbols</source>
        <translation>Oberflächensymbole</translation>
    </message>
    <message>
        <source>Surface Between</source>
        <translation>Oberfläche dazwischen</translation>
    </message>
    <message>
        <source>Whole head movement</source>
        <translation>Bewegung des ganzen Kopfes</translation>
    </message>
    <message>
        <source>Forehead &amp; eyebrow movement</source>
        <translation>Stirn- &amp; Augenbrauenbewegung</translation>
    </message>
    <message>
        <source>Eye movement</source>
        <translation>Augenbewegung</translation>
    </message>
    <message>
        <source>Cheek movement</source>
        <translation>Wangenbewegung</translation>
    </message>
    <message>
        <source>Nose movement</source>
        <translation>Nasenbewegung</translation>
    </message>
    <message>
        <source>Mouth movement</source>
        <translation>Mundbewegung</translation>
    </message>
    <message>
        <source>Chin movement</source>
        <translation>Kinnbewegung</translation>
    </message>
    <message>
        <source>Other non-manual movement</source>
        <translation>Andere nichtmanuelle Bewegung</translation>
    </message>
    <message>
        <source>No hands</source>
        <translation>Ohne Hände</translation>
    </message>
    <message>
        <source>1-handed</source>
        <translation>Einhändig</translation>
    </message>
    <message>
        <source>2-handed: Only strong hand moves</source>
        <translation>Zweihändig: Nur die dominante Hand bewegt sich</translation>
    </message>
    <message>
        <source>2-handed: Both move</source>
        <translation>Zweihändig: Beide bewegen sich</translation>
    </message>
    <message>
        <source>2-handed: Both move touching as one unit</source>
        <translation>Zweihändig: Beide bewegen sich in Kontakt als Einheit</translation>
    </message>
    <message>
        <source>Fingerspelled (mostly lexicalized)</source>
        <translation>Gefingert (meist lexikalisiert)</translation>
    </message>
    <message>
        <source>Change handshape</source>
        <translation>Handformwechsel</translation>
    </message>
    <message>
        <source>Change orientation</source>
        <translation>Orientierungswechsel</translation>
    </message>
    <message>
        <source>Hand changes location</source>
        <translation>Wechsel der Ausführungsstelle</translation>
    </message>
    <message>
        <source>No change (in handshape, orientation, or location)</source>
        <translation>Kein Wechsel (von Handform, Orientierung oder Ausführungsstelle)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Gebogen</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Kreisförmig</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplex</translation>
    </message>
    <message>
        <source>Toward body</source>
        <translation>Zum Körper hin</translation>
    </message>
    <message>
        <source>Away from body</source>
        <translation>Vom Körper weg</translation>
    </message>
    <message>
        <source>Not consistent toward/away</source>
        <translation>Nicht einheitlich hin/weg</translation>
    </message>
    <message>
        <source>Repetition: 1x</source>
        <translation>Wiederholung: 1x</translation>
    </message>
    <message>
        <source>Repetition: 2+</source>
        <translation>Wiederholung: 2+</translation>
    </message>
    <message>
        <source>Fast (deprecated)</source>
        <translation>Schnell (veraltet)</translation>
    </message>
    <message>
        <source>Slow (deprecated)</source>
        <translation>Langsam (veraltet)</translation>
    </message>
    <message>
        <source>Tense (deprecated)</source>
        <translation>Angespannt (veraltet)</translation>
    </message>
    <message>
        <source>Relaxed (deprecated)</source>
        <translation>Entspannt (veraltet)</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Berührung</translation>
    </message>
    <message>
        <source>Grasp</source>
        <translation>Greifen</translation>
    </message>
    <message>
        <source>Strike (deprecated)</source>
        <translation>Schlag (veraltet)</translation>
    </message>
    <message>
        <source>Brush (deprecated)</source>
        <translation>Streifen (veraltet)</translation>
    </message>
    <message>
        <source>Rub (deprecated)</source>
        <translation>Reiben (veraltet)</translation>
    </message>
    <message>
        <source>Almost touch (near)</source>
        <translation>Beinahe-Berührung (nah)</translation>
    </message>
    <message>
        <source>Five Fingers</source>
        <translation>Fünf Finger</translation>
    </message>
    <message>
        <source>Baby Finger</source>
        <translation>Kleinfinger</translation>
    </message>
    <message>
        <source>Ring Finger</source>
        <translation>Ringfinger</translation>
    </message>
    <message>
        <source>Middle Finger</source>
        <translation>Mittelfinger</translation>
    </message>
</context>
<context>
    <name>ComponentDropWidget</name>
    <message>
        <source>Highlight location (yellow) by clicking</source>
        <translation>Ausführungsstelle durch Klicken (gelb) hervorheben</translation>
    </message>
    <message>
        <source>This parameter has already been added</source>
        <translation>Dieser Parameter wurde bereits hinzugefügt</translation>
    </message>
    <message>
        <source>Use a Sign type parameter to indicate a two handed sign.</source>
        <translation>Verwenden Sie einen Gebärdentyp-Parameter, um eine zweihändige Gebärde anzugeben.</translation>
    </message>
    <message>
        <source>This parameter may be removed in a future release</source>
        <translation>Dieser Parameter wird in einer künftigen Version möglicherweise entfernt</translation>
    </message>
    <message>
        <source>Please tell us if it is important to your project.</source>
        <translation>Bitte teilen Sie uns mit, ob er für Ihr Projekt wichtig ist.</translation>
    </message>
</context>
<context>
    <name>ComponentWidget</name>
    <message>
        <source>Sign types</source>
        <translation>Gebärdentypen</translation>
    </message>
    <message>
        <source>Handshapes</source>
        <translation>Handformen</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ausführungsstellen</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Face/head/body</source>
        <translation>Gesicht/Kopf/Körper</translation>
    </message>
    <message>
        <source>Nature of change</source>
        <translation>Art der Veränderung</translation>
    </message>
    <message>
        <source>Change of location details</source>
        <translation>Einzelheiten der Ortsveränderung</translation>
    </message>
    <message>
        <source>Manner of change</source>
        <translation>Weise der Veränderung</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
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
    <name>DialectDlg</name>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Focal</source>
        <translation>Hauptdialekt</translation>
    </message>
</context>
<context>
    <name>DialectWidget</name>
    <message>
        <source>Click to edit dialects</source>
        <translation>Klicken, um Dialekte zu bearbeiten</translation>
    </message>
</context>
<context>
    <name>DialectsWidget</name>
    <message>
        <source>SIGN VARIETIES WHICH?</source>
        <translation>WELCHE GEBÄRDENVARIETÄTEN?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abkürzung</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Gebärden</translation>
    </message>
    <message>
        <source>Senses</source>
        <translation>Bedeutungen</translation>
    </message>
    <message>
        <source>Show focal abbreviation?</source>
        <translation>Abkürzung des Hauptdialekts zeigen?</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Dialects&lt;/strong&gt; can be added or edited later.</source>
        <translation>&lt;strong&gt;Dialekte&lt;/strong&gt; können später hinzugefügt oder bearbeitet werden.</translation>
    </message>
    <message>
        <source>See &apos;Edit dialects&apos; under the blue tools icon.</source>
        <translation>Siehe „Dialekte bearbeiten“ unter dem blauen Werkzeugsymbol.</translation>
    </message>
    <message>
        <source>More Dialects? Click here to add one more</source>
        <translation>Weitere Dialekte? Hier klicken, um einen hinzuzufügen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next - Which written language(s)?</source>
        <translation>Weiter – Welche Schriftsprache(n)?</translation>
    </message>
    <message>
        <source>Focal</source>
        <translation>Hauptdialekt</translation>
    </message>
    <message>
        <source>1 Sign uses this dialect.</source>
        <translation>1 Gebärde verwendet diesen Dialekt.</translation>
    </message>
    <message>
        <source>Signs use this dialect:</source>
        <translation>Gebärden verwenden diesen Dialekt:</translation>
    </message>
    <message>
        <source>This will be changed to the focal dialect.</source>
        <translation>Sie wird in den Hauptdialekt geändert.</translation>
    </message>
    <message>
        <source>These will be changed to the focal dialect:</source>
        <translation>Sie werden in den Hauptdialekt geändert:</translation>
    </message>
    <message>
        <source>Delete Dialect</source>
        <translation>Dialekt löschen</translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation>Möchten Sie das wirklich?</translation>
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
        <source>Cannot Delete Last Dialect</source>
        <translation>Letzter Dialekt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>At least one dialect is required</source>
        <translation>Mindestens ein Dialekt ist erforderlich</translation>
    </message>
    <message>
        <source>Cannot Delete Focal Dialect</source>
        <translation>Hauptdialekt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Set another focal dialect before deleting this one.</source>
        <translation>Legen Sie einen anderen Hauptdialekt fest, bevor Sie diesen löschen.</translation>
    </message>
    <message>
        <source>Click to keep this dialect</source>
        <translation>Klicken, um diesen Dialekt zu behalten</translation>
    </message>
    <message>
        <source>Click to delete this dialect</source>
        <translation>Klicken, um diesen Dialekt zu löschen</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Click to delete dialect</source>
        <translation>Klicken, um den Dialekt zu löschen</translation>
    </message>
</context>
<context>
    <name>DictionaryStamp</name>
    <message>
        <source>The changes are saved, but the dictionary file could not be updated:</source>
        <translation>Die Änderungen sind gespeichert, aber die Wörterbuchdatei konnte nicht aktualisiert werden:</translation>
    </message>
    <message>
        <source>Other users may not see the changes until the next save.</source>
        <translation>Andere Benutzer sehen die Änderungen möglicherweise erst nach dem nächsten Speichern.</translation>
    </message>
    <message>
        <source>Dictionary file not updated</source>
        <translation>Wörterbuchdatei nicht aktualisiert</translation>
    </message>
</context>
<context>
    <name>EditDialectsDlg</name>
    <message>
        <source>Dialects</source>
        <translation>Dialekte</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add, remove or rename dialects.</source>
        <translation>Dialekte hinzufügen, entfernen oder umbenennen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dialects have been edited by another user.</source>
        <translation>Die Dialekte wurden von einem anderen Benutzer bearbeitet.</translation>
    </message>
    <message>
        <source>Edit Dialects</source>
        <translation>Dialekte bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditGramCatDlg</name>
    <message>
        <source>Grammar Categories</source>
        <translation>Grammatikkategorien</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add, remove or rename grammar categories.</source>
        <translation>Grammatikkategorien hinzufügen, entfernen oder umbenennen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Grammar categories have been edited by another user.</source>
        <translation>Die Grammatikkategorien wurden von einem anderen Benutzer bearbeitet.</translation>
    </message>
    <message>
        <source>Edit Grammar Categories</source>
        <translation>Grammatikkategorien bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditProjectInfoDlg</name>
    <message>
        <source>Your current search can find no more signs.</source>
        <translation>Ihre aktuelle Suche kann keine weiteren Gebärden finden.</translation>
    </message>
    <message>
        <source>Clear the search field to continue.</source>
        <translation>Leeren Sie das Suchfeld, um fortzufahren.</translation>
    </message>
    <message>
        <source>Dictionary Information</source>
        <translation>Wörterbuchinformationen</translation>
    </message>
    <message>
        <source>Dictionary logo (optional):</source>
        <translation>Wörterbuch-Logo (optional):</translation>
    </message>
    <message>
        <source>Add dictionary logo (optional)</source>
        <translation>Wörterbuch-Logo hinzufügen (optional)</translation>
    </message>
    <message>
        <source>Change dictionary logo</source>
        <translation>Wörterbuch-Logo ändern</translation>
    </message>
    <message>
        <source>Remove dictionary logo</source>
        <translation>Wörterbuch-Logo entfernen</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>signs in dictionary</source>
        <translation>Gebärden im Wörterbuch</translation>
    </message>
    <message>
        <source>senses</source>
        <translation>Bedeutungen</translation>
    </message>
    <message>
        <source>Dictionary folder:</source>
        <translation>Wörterbuchordner:</translation>
    </message>
    <message>
        <source>Dictionary project ID (generated automatically):</source>
        <translation>Projekt-ID des Wörterbuchs (automatisch erzeugt):</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>You may use HTML tags to style your description.</source>
        <translation>Sie können HTML-Tags verwenden, um Ihre Beschreibung zu gestalten.</translation>
    </message>
    <message>
        <source>Click here to change between editing and viewing HTML style.</source>
        <translation>Klicken Sie hier, um zwischen Bearbeiten und HTML-Ansicht zu wechseln.</translation>
    </message>
    <message>
        <source>Dictionary title:</source>
        <translation>Wörterbuchtitel:</translation>
    </message>
    <message>
        <source>Sign language:</source>
        <translation>Gebärdensprache:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Dictionary created by:</source>
        <translation>Wörterbuch erstellt von:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Read-write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dictionary version:</source>
        <translation>Wörterbuchversion:</translation>
    </message>
    <message>
        <source>Dictionary description:</source>
        <translation>Wörterbuchbeschreibung:</translation>
    </message>
    <message>
        <source>Preview HTML</source>
        <translation>HTML-Vorschau</translation>
    </message>
    <message>
        <source>Edit Dictionary Information</source>
        <translation>Wörterbuchinformationen bearbeiten</translation>
    </message>
    <message>
        <source>This dictionary has been edited by another user.</source>
        <translation>Dieses Wörterbuch wurde von einem anderen Benutzer bearbeitet.</translation>
    </message>
</context>
<context>
    <name>EditWrittenLanguageSettingsDlg</name>
    <message>
        <source>Written Language Settings</source>
        <translation>Einstellungen der Schriftsprachen</translation>
    </message>
    <message>
        <source>User settings</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Affects ONLY current user settings on this computer.</source>
        <translation>Betrifft NUR die Einstellungen des aktuellen Benutzers auf diesem Computer.</translation>
    </message>
    <message>
        <source>Always editable.</source>
        <translation>Immer bearbeitbar.</translation>
    </message>
    <message>
        <source>Dictionary settings</source>
        <translation>Wörterbucheinstellungen</translation>
    </message>
    <message>
        <source>Affects dictionary project settings.</source>
        <translation>Betrifft die Einstellungen des Wörterbuchprojekts.</translation>
    </message>
    <message>
        <source>Click &quot;Edit dictionary settings&quot; button to edit.</source>
        <translation>Klicken Sie zum Bearbeiten auf „Wörterbucheinstellungen bearbeiten“.</translation>
    </message>
    <message>
        <source>Edit dictionary settings</source>
        <translation>Wörterbucheinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Add, remove, or rename languages.</source>
        <translation>Sprachen hinzufügen, entfernen oder umbenennen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Written Language Settings</source>
        <translation>Einstellungen der Schriftsprachen bearbeiten</translation>
    </message>
    <message>
        <source>Written languages have been edited by another user.</source>
        <translation>Die Schriftsprachen wurden von einem anderen Benutzer bearbeitet.</translation>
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
    <name>ExistingMediaDlg</name>
    <message>
        <source>Use It Again</source>
        <translation>Erneut verwenden</translation>
    </message>
    <message>
        <source>Already Used</source>
        <translation>Bereits verwendet</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Use original video with a text option below</source>
        <translation>Originalvideo mit einer der Textoptionen unten verwenden</translation>
    </message>
    <message>
        <source>Use original picture</source>
        <translation>Originalbild verwenden</translation>
    </message>
    <message>
        <source>Use original video</source>
        <translation>Originalvideo verwenden</translation>
    </message>
    <message>
        <source>Use original file.</source>
        <translation>Originaldatei verwenden.</translation>
    </message>
    <message>
        <source>Use existing video with a text option below</source>
        <translation>Vorhandenes Video mit einer der Textoptionen unten verwenden</translation>
    </message>
    <message>
        <source>Use existing picture</source>
        <translation>Vorhandenes Bild verwenden</translation>
    </message>
    <message>
        <source>Use existing video</source>
        <translation>Vorhandenes Video verwenden</translation>
    </message>
    <message>
        <source>Use file that already exists in the dictionary.</source>
        <translation>Datei verwenden, die bereits im Wörterbuch vorhanden ist.</translation>
    </message>
    <message>
        <source>This option is quicker as the file only needs to be copied when the sign is saved.</source>
        <translation>Diese Option ist schneller, da die Datei erst beim Speichern der Gebärde kopiert werden muss.</translation>
    </message>
    <message>
        <source>View signs that use this video</source>
        <translation>Gebärden anzeigen, die dieses Video verwenden</translation>
    </message>
    <message>
        <source>Do nothing (cancel)</source>
        <translation>Nichts tun (abbrechen)</translation>
    </message>
    <message>
        <source>You have used this file before</source>
        <translation>Sie haben diese Datei bereits verwendet</translation>
    </message>
    <message>
        <source>This video already used for another sign</source>
        <translation>Dieses Video wird bereits für eine andere Gebärde verwendet</translation>
    </message>
    <message>
        <source>This video already used for another sentence</source>
        <translation>Dieses Video wird bereits für einen anderen Satz verwendet</translation>
    </message>
    <message>
        <source>This extra picture already used for another sign</source>
        <translation>Dieses zusätzliche Bild wird bereits für eine andere Gebärde verwendet</translation>
    </message>
    <message>
        <source>This extra video already used for another sign</source>
        <translation>Dieses zusätzliche Video wird bereits für eine andere Gebärde verwendet</translation>
    </message>
    <message>
        <source>No text</source>
        <translation>Kein Text</translation>
    </message>
</context>
<context>
    <name>ExistingSignVideoDlg</name>
    <message>
        <source>You have added this sign video file before.</source>
        <translation>Sie haben diese Gebärdenvideodatei bereits hinzugefügt.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Skip adding video.</source>
        <translation>Video nicht hinzufügen.</translation>
    </message>
    <message>
        <source>Add this video.</source>
        <translation>Dieses Video hinzufügen.</translation>
    </message>
    <message>
        <source>Do this for all files added before.</source>
        <translation>Bei allen bereits hinzugefügten Dateien so verfahren.</translation>
    </message>
</context>
<context>
    <name>ExportProjectDlg</name>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
    <message>
        <source>Signs can be added and changed</source>
        <translation>Gebärden können hinzugefügt und geändert werden</translation>
    </message>
    <message>
        <source>Anyone can change this dictionary</source>
        <translation>Jeder kann dieses Wörterbuch ändern</translation>
    </message>
    <message>
        <source>People can only view signs, not change them</source>
        <translation>Gebärden können nur angesehen, nicht geändert werden</translation>
    </message>
    <message>
        <source>People can only view this dictionary; they cannot change it</source>
        <translation>Dieses Wörterbuch kann nur angesehen, nicht geändert werden</translation>
    </message>
    <message>
        <source>Current dictionary:</source>
        <translation>Aktuelles Wörterbuch:</translation>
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
    <message>
        <source>No open dictionary</source>
        <translation>Kein Wörterbuch geöffnet</translation>
    </message>
    <message>
        <source>First, open the dictionary you want to export</source>
        <translation>Öffnen Sie zuerst das Wörterbuch, das Sie exportieren möchten</translation>
    </message>
    <message>
        <source>No filename</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Wörterbuch exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preparing file inventory...</source>
        <translation>Dateiverzeichnis wird erstellt...</translation>
    </message>
    <message>
        <source>Exporting dictionary...</source>
        <translation>Wörterbuch wird exportiert...</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Cannot overwrite different dictionary</source>
        <translation>Ein anderes Wörterbuch kann nicht überschrieben werden</translation>
    </message>
    <message>
        <source>Export Dictionary</source>
        <translation>Wörterbuch exportieren</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Vorhandene Datei ersetzen</translation>
    </message>
    <message>
        <source>This file already exists.</source>
        <translation>Diese Datei existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>You are replacing a dictionary that cannot be edited&lt;br&gt; with a dictionary that can be edited.</source>
        <translation>Sie ersetzen ein Wörterbuch, das nicht bearbeitet werden kann,&lt;br&gt; durch ein Wörterbuch, das bearbeitet werden kann.</translation>
    </message>
    <message>
        <source>You are replacing a dictionary that can be edited&lt;br&gt; with a dictionary that cannot be edited.</source>
        <translation>Sie ersetzen ein Wörterbuch, das bearbeitet werden kann,&lt;br&gt; durch ein Wörterbuch, das nicht bearbeitet werden kann.</translation>
    </message>
    <message>
        <source>Different permissions</source>
        <translation>Unterschiedliche Berechtigungen</translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation>Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Another user saved this dictionary while it was being exported.</source>
        <translation>Ein anderer Benutzer hat dieses Wörterbuch während des Exports gespeichert.</translation>
    </message>
    <message>
        <source>Export it again to include their changes.</source>
        <translation>Exportieren Sie es erneut, um diese Änderungen aufzunehmen.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Dictionary exported</source>
        <translation>Wörterbuch exportiert</translation>
    </message>
    <message>
        <source>Export successful</source>
        <translation>Export erfolgreich</translation>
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
    <name>ExtraMediaSelector</name>
    <message>
        <source>Add media</source>
        <translation>Medien hinzufügen</translation>
    </message>
    <message>
        <source>Keep media</source>
        <translation>Medien behalten</translation>
    </message>
    <message>
        <source>Delete media</source>
        <translation>Medien löschen</translation>
    </message>
    <message>
        <source>Media file already added to this sign</source>
        <translation>Mediendatei wurde dieser Gebärde bereits hinzugefügt</translation>
    </message>
    <message>
        <source>Media file marked for deletion</source>
        <translation>Mediendatei ist zum Löschen vorgemerkt</translation>
    </message>
    <message>
        <source>Duplicate file</source>
        <translation>Doppelte Datei</translation>
    </message>
</context>
<context>
    <name>ExtraTextWidget</name>
    <message>
        <source>Click to keep extra text</source>
        <translation>Klicken, um den Zusatztext zu behalten</translation>
    </message>
    <message>
        <source>Click to delete extra text</source>
        <translation>Klicken, um den Zusatztext zu löschen</translation>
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
    <name>FileNameValidator</name>
    <message>
        <source>Filename must start with a letter or a number.</source>
        <translation>Der Dateiname muss mit einem Buchstaben oder einer Ziffer beginnen.</translation>
    </message>
    <message>
        <source>Use &quot;-&quot; or &quot;_&quot; instead of blank space.</source>
        <translation>Verwenden Sie „-“ oder „_“ statt eines Leerzeichens.</translation>
    </message>
    <message>
        <source>&quot;.&quot; can only be used once in the extension &quot;.pelda&quot;.</source>
        <translation>„.“ darf nur einmal in der Endung „.pelda“ vorkommen.</translation>
    </message>
    <message>
        <source>Use extension &quot;.pelda&quot; or no extension.</source>
        <translation>Verwenden Sie die Endung „.pelda“ oder keine Endung.</translation>
    </message>
    <message>
        <source>Invalid extension</source>
        <translation>Ungültige Endung</translation>
    </message>
    <message>
        <source>Follow this character with a letter or a number.</source>
        <translation>Auf dieses Zeichen muss ein Buchstabe oder eine Ziffer folgen.</translation>
    </message>
    <message>
        <source>Do not use this character.</source>
        <translation>Verwenden Sie dieses Zeichen nicht.</translation>
    </message>
    <message>
        <source>Do not use reserved filename.</source>
        <translation>Verwenden Sie keinen reservierten Dateinamen.</translation>
    </message>
</context>
<context>
    <name>FinderList</name>
    <message>
        <source>Clear Text Box</source>
        <translation>Textfeld leeren</translation>
    </message>
    <message>
        <source>Clear text box above finder list to view glosses for this search.</source>
        <translation>Leeren Sie das Textfeld über der Suchliste, um die Glossen zu dieser Suche zu sehen.</translation>
    </message>
</context>
<context>
    <name>FinderSearchBox</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>FinderTableModel</name>
    <message>
        <source>Gloss</source>
        <translation>Glosse</translation>
    </message>
    <message>
        <source>Dialect</source>
        <translation>Dialekt</translation>
    </message>
</context>
<context>
    <name>FolderNameValidator</name>
    <message>
        <source>Folder must start with a letter or a number.</source>
        <translation>Der Ordnername muss mit einem Buchstaben oder einer Ziffer beginnen.</translation>
    </message>
    <message>
        <source>Use &quot;-&quot; or &quot;_&quot; instead of blank space.</source>
        <translation>Verwenden Sie „-“ oder „_“ statt eines Leerzeichens.</translation>
    </message>
    <message>
        <source>Follow this character with a letter or a number.</source>
        <translation>Auf dieses Zeichen muss ein Buchstabe oder eine Ziffer folgen.</translation>
    </message>
    <message>
        <source>Do not use this character.</source>
        <translation>Verwenden Sie dieses Zeichen nicht.</translation>
    </message>
    <message>
        <source>Do not use reserved filename.</source>
        <translation>Verwenden Sie keinen reservierten Dateinamen.</translation>
    </message>
</context>
<context>
    <name>GramCatWidget</name>
    <message>
        <source>Click to edit grammar categories</source>
        <translation>Klicken, um grammatische Kategorien zu bearbeiten</translation>
    </message>
</context>
<context>
    <name>ImportProjectDlg</name>
    <message>
        <source>Import Dictionary (step 2 of 2)</source>
        <translation>Wörterbuch importieren (Schritt 2 von 2)</translation>
    </message>
    <message>
        <source>Import:</source>
        <translation>Importieren:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Import to:</source>
        <translation>Importieren nach:</translation>
    </message>
    <message>
        <source>Dictionary location:</source>
        <translation>Speicherort des Wörterbuchs:</translation>
    </message>
    <message>
        <source>Dictionary folder name:</source>
        <translation>Ordnername des Wörterbuchs:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change dictionary location</source>
        <translation>Speicherort des Wörterbuchs ändern</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back to previous file dialog</source>
        <translation>Zurück zum vorherigen Dateidialog</translation>
    </message>
    <message>
        <source>choose different .pelda file</source>
        <translation>andere .pelda-Datei wählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This Dictionary already exists in this destination directory.</source>
        <translation>Dieses Wörterbuch existiert bereits in diesem Zielverzeichnis.</translation>
    </message>
    <message>
        <source>Change location, dictionary folder name, or replace.</source>
        <translation>Ändern Sie den Speicherort oder den Ordnernamen, oder ersetzen Sie es.</translation>
    </message>
    <message>
        <source>Cannot replace - Project IDs differ.</source>
        <translation>Ersetzen nicht möglich - die Projekt-IDs unterscheiden sich.</translation>
    </message>
    <message>
        <source>Folder names ending in &quot;-import&quot; or &quot;-orig&quot; are kept for imports in progress.</source>
        <translation>Ordnernamen, die auf „-import“ oder „-orig“ enden, sind laufenden Importen vorbehalten.</translation>
    </message>
    <message>
        <source>An earlier import left a folder of this name followed by &quot;-import&quot; or &quot;-orig&quot;.</source>
        <translation>Ein früherer Import hat einen Ordner dieses Namens mit „-import“ oder „-orig“ hinterlassen.</translation>
    </message>
    <message>
        <source>This folder is not empty and holds no dictionary of this name.</source>
        <translation>Dieser Ordner ist nicht leer und enthält kein Wörterbuch dieses Namens.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importing dictionary...</source>
        <translation>Wörterbuch wird importiert...</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Import abgebrochen</translation>
    </message>
    <message>
        <source>Import Dictionary</source>
        <translation>Wörterbuch importieren</translation>
    </message>
    <message>
        <source>There is not enough free space for this archive&apos;s files.</source>
        <translation>Für die Dateien dieses Archivs ist nicht genug freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>The archive is damaged: a file in it cannot be unpacked whole.</source>
        <translation>Das Archiv ist beschädigt: Eine Datei darin kann nicht vollständig entpackt werden.</translation>
    </message>
    <message>
        <source>The dictionary was imported but cannot be opened.</source>
        <translation>Das Wörterbuch wurde importiert, kann aber nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>Different permissions</source>
        <translation>Unterschiedliche Berechtigungen</translation>
    </message>
    <message>
        <source>You are replacing a dictionary that cannot be edited&lt;br&gt; with a dictionary that can be edited.</source>
        <translation>Sie ersetzen ein Wörterbuch, das nicht bearbeitet werden kann,&lt;br&gt; durch ein Wörterbuch, das bearbeitet werden kann.</translation>
    </message>
    <message>
        <source>You are replacing a dictionary that can be edited&lt;br&gt; with a dictionary that cannot be edited.</source>
        <translation>Sie ersetzen ein Wörterbuch, das bearbeitet werden kann,&lt;br&gt; durch ein Wörterbuch, das nicht bearbeitet werden kann.</translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation>Möchten Sie das wirklich?</translation>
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
        <source>Invalid archive</source>
        <translation>Ungültiges Archiv</translation>
    </message>
    <message>
        <source>Not a Talvo archive</source>
        <translation>Kein Talvo-Archiv</translation>
    </message>
    <message>
        <source>Media files from this dictionary may be open by other programs.</source>
        <translation>Mediendateien dieses Wörterbuchs sind möglicherweise in anderen Programmen geöffnet.</translation>
    </message>
    <message>
        <source>This dictionary is open by other users:</source>
        <translation>Dieses Wörterbuch ist von anderen Benutzern geöffnet:</translation>
    </message>
    <message>
        <source>Cannot overwrite dictionary</source>
        <translation>Wörterbuch kann nicht überschrieben werden</translation>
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
    <name>LanguagesWidget</name>
    <message>
        <source>WRITTEN LANGUAGES WHICH?</source>
        <translation>WELCHE SCHRIFTSPRACHEN?</translation>
    </message>
    <message>
        <source>WRITTEN LANGUAGE SETTINGS WHAT?</source>
        <translation>WELCHE EINSTELLUNGEN DER SCHRIFTSPRACHEN?</translation>
    </message>
    <message>
        <source>Language name</source>
        <translation>Name der Sprache</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Sample text / keyboard</source>
        <translation>Beispieltext / Tastatur</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Gebärden</translation>
    </message>
    <message>
        <source>Senses</source>
        <translation>Bedeutungen</translation>
    </message>
    <message>
        <source>Glosses</source>
        <translation>Glossen</translation>
    </message>
    <message>
        <source>Use automatic keyboard switching</source>
        <translation>Tastatur automatisch umschalten</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Languages&lt;/strong&gt; can be added or edited later.</source>
        <translation>&lt;strong&gt;Sprachen&lt;/strong&gt; können später hinzugefügt oder bearbeitet werden.</translation>
    </message>
    <message>
        <source>See &apos;Edit written languages&apos; under the blue tools icon.</source>
        <translation>Siehe „Schriftsprachen bearbeiten“ unter dem blauen Werkzeugsymbol.</translation>
    </message>
    <message>
        <source>More Languages? Click here to add one more</source>
        <translation>Weitere Sprachen? Hier klicken, um eine hinzuzufügen</translation>
    </message>
    <message>
        <source>When you need to type with this language in Talvo, the keyboard will automatically change for you.</source>
        <translation>Wenn Sie in Talvo in dieser Sprache schreiben, wird die Tastatur automatisch für Sie umgeschaltet.</translation>
    </message>
    <message>
        <source>Click to set the keyboard layout to be used with this language.</source>
        <translation>Klicken, um die Tastaturbelegung für diese Sprache festzulegen.</translation>
    </message>
    <message>
        <source>Change to the keyboard layout to be used with this language, and then type a few characters into this field.</source>
        <translation>Wechseln Sie zur Tastaturbelegung für diese Sprache und tippen Sie dann einige Zeichen in dieses Feld.</translation>
    </message>
    <message>
        <source>Choose language for gloss list</source>
        <translation>Sprache für die Glossenliste wählen</translation>
    </message>
    <message>
        <source>Show or hide language</source>
        <translation>Sprache zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Change font size</source>
        <translation>Schriftgröße ändern</translation>
    </message>
    <message>
        <source>This is the keyboard layout currently set for this language.</source>
        <translation>Dies ist die Tastaturbelegung, die für diese Sprache eingestellt ist.</translation>
    </message>
    <message>
        <source>Delete this written language</source>
        <translation>Diese Schriftsprache löschen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Cannot hide language</source>
        <translation>Sprache kann nicht verborgen werden</translation>
    </message>
    <message>
        <source>At least one language must be displayed.</source>
        <translation>Mindestens eine Sprache muss angezeigt werden.</translation>
    </message>
    <message>
        <source>Select another search language first.</source>
        <translation>Wählen Sie zuerst eine andere Suchsprache.</translation>
    </message>
    <message>
        <source>Remove Language</source>
        <translation>Sprache entfernen</translation>
    </message>
    <message>
        <source>Language name:</source>
        <translation>Name der Sprache:</translation>
    </message>
    <message>
        <source>Number of signs affected:</source>
        <translation>Anzahl betroffener Gebärden:</translation>
    </message>
    <message>
        <source>Remove this language?</source>
        <translation>Diese Sprache entfernen?</translation>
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
        <source>Cannot delete language</source>
        <translation>Sprache kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Select another search language first</source>
        <translation>Wählen Sie zuerst eine andere Suchsprache</translation>
    </message>
    <message>
        <source>At least one language is required.</source>
        <translation>Mindestens eine Sprache ist erforderlich.</translation>
    </message>
    <message>
        <source>At least one language must be visible.</source>
        <translation>Mindestens eine Sprache muss sichtbar sein.</translation>
    </message>
    <message>
        <source>Another language has this name: fonts and keyboards are kept per name.</source>
        <translation>Eine andere Sprache hat diesen Namen: Schriftarten und Tastaturen werden pro Name gespeichert.</translation>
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
        <source>Please send us your report by clicking on the &lt;span style=&apos;color: %1;&apos;&gt;tool icon&lt;/span&gt;.</source>
        <translation>Bitte senden Sie uns Ihren Bericht, indem Sie auf das &lt;span style=&apos;color: %1;&apos;&gt;Werkzeugsymbol&lt;/span&gt; klicken.</translation>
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
    <name>ListEditorDialog</name>
    <message>
        <source>Your display may show changes.</source>
        <translation>Ihre Anzeige kann Änderungen zeigen.</translation>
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
    <name>LocationScene</name>
    <message>
        <source>Weak hand</source>
        <translation>Schwache Hand</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>Handgelenk</translation>
    </message>
    <message>
        <source>Lower arm</source>
        <translation>Unterarm</translation>
    </message>
    <message>
        <source>Inner elbow</source>
        <translation>Ellenbeuge</translation>
    </message>
    <message>
        <source>Outer elbow</source>
        <translation>Ellenbogen außen</translation>
    </message>
    <message>
        <source>Upper arm</source>
        <translation>Oberarm</translation>
    </message>
    <message>
        <source>Armpit, weak side</source>
        <translation>Achselhöhle, schwache Seite</translation>
    </message>
    <message>
        <source>Armpit, strong side</source>
        <translation>Achselhöhle, starke Seite</translation>
    </message>
    <message>
        <source>Shoulder, weak side</source>
        <translation>Schulter, schwache Seite</translation>
    </message>
    <message>
        <source>Shoulder, strong side</source>
        <translation>Schulter, starke Seite</translation>
    </message>
    <message>
        <source>Top of shoulder, weak side</source>
        <translation>Schulteroberseite, schwache Seite</translation>
    </message>
    <message>
        <source>Top of shoulder, strong side</source>
        <translation>Schulteroberseite, starke Seite</translation>
    </message>
    <message>
        <source>Above shoulder, weak side</source>
        <translation>Über der Schulter, schwache Seite</translation>
    </message>
    <message>
        <source>Above shoulder, strong side</source>
        <translation>Über der Schulter, starke Seite</translation>
    </message>
    <message>
        <source>Hip, weak side</source>
        <translation>Hüfte, schwache Seite</translation>
    </message>
    <message>
        <source>Hip, strong side</source>
        <translation>Hüfte, starke Seite</translation>
    </message>
    <message>
        <source>Lower torso</source>
        <translation>Unterer Rumpf</translation>
    </message>
    <message>
        <source>Chest, strong side</source>
        <translation>Brust, starke Seite</translation>
    </message>
    <message>
        <source>Chest (center)</source>
        <translation>Brust (Mitte)</translation>
    </message>
    <message>
        <source>Chest, weak side</source>
        <translation>Brust, schwache Seite</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Hals</translation>
    </message>
    <message>
        <source>Side of neck, strong side</source>
        <translation>Halsseite, starke Seite</translation>
    </message>
    <message>
        <source>Side of neck, weak side</source>
        <translation>Halsseite, schwache Seite</translation>
    </message>
    <message>
        <source>Low side of head, weak side</source>
        <translation>Unten neben dem Kopf, schwache Seite</translation>
    </message>
    <message>
        <source>Low side of head, strong side</source>
        <translation>Unten neben dem Kopf, starke Seite</translation>
    </message>
    <message>
        <source>High side of head, weak side</source>
        <translation>Oben neben dem Kopf, schwache Seite</translation>
    </message>
    <message>
        <source>High side of head, strong side</source>
        <translation>Oben neben dem Kopf, starke Seite</translation>
    </message>
    <message>
        <source>Above head</source>
        <translation>Über dem Kopf</translation>
    </message>
    <message>
        <source>Above front of head</source>
        <translation>Über der Stirn</translation>
    </message>
    <message>
        <source>In front of head</source>
        <translation>Vor dem Kopf</translation>
    </message>
    <message>
        <source>Chin</source>
        <translation>Kinn</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lippen</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Tongue</source>
        <translation>Zunge</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Nase</translation>
    </message>
    <message>
        <source>Cheek, weak side</source>
        <translation>Wange, schwache Seite</translation>
    </message>
    <message>
        <source>Cheek, strong side</source>
        <translation>Wange, starke Seite</translation>
    </message>
    <message>
        <source>Ear, weak side</source>
        <translation>Ohr, schwache Seite</translation>
    </message>
    <message>
        <source>Ear, strong side</source>
        <translation>Ohr, starke Seite</translation>
    </message>
    <message>
        <source>Eye, weak side</source>
        <translation>Auge, schwache Seite</translation>
    </message>
    <message>
        <source>Eye, strong side</source>
        <translation>Auge, starke Seite</translation>
    </message>
    <message>
        <source>Eyebrow, weak side</source>
        <translation>Augenbraue, schwache Seite</translation>
    </message>
    <message>
        <source>Eyebrow, strong side</source>
        <translation>Augenbraue, starke Seite</translation>
    </message>
    <message>
        <source>Temple, weak side</source>
        <translation>Schläfe, schwache Seite</translation>
    </message>
    <message>
        <source>Temple, strong side</source>
        <translation>Schläfe, starke Seite</translation>
    </message>
    <message>
        <source>Forehead</source>
        <translation>Stirn</translation>
    </message>
    <message>
        <source>Top of head</source>
        <translation>Scheitel</translation>
    </message>
    <message>
        <source>Back of head</source>
        <translation>Hinterkopf</translation>
    </message>
    <message>
        <source>Jaw middle, weak side</source>
        <translation>Kiefermitte, schwache Seite</translation>
    </message>
    <message>
        <source>Jaw middle, strong side</source>
        <translation>Kiefermitte, starke Seite</translation>
    </message>
    <message>
        <source>Jaw back, weak side</source>
        <translation>Kieferwinkel, schwache Seite</translation>
    </message>
    <message>
        <source>Jaw back, strong side</source>
        <translation>Kieferwinkel, starke Seite</translation>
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
    <message>
        <source>Delete Dictionary</source>
        <translation>Wörterbuch löschen</translation>
    </message>
    <message>
        <source>Delete the following dictionaries?</source>
        <translation>Die folgenden Wörterbücher löschen?</translation>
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
        <source>Duplicate Name</source>
        <translation>Doppelter Name</translation>
    </message>
    <message>
        <source>Cannot create dictionary</source>
        <translation>Wörterbuch kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Dictionary already exists</source>
        <translation>Wörterbuch existiert bereits</translation>
    </message>
    <message>
        <source>The dictionary could not be created.</source>
        <translation>Das Wörterbuch konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Deletion complete</source>
        <translation>Löschen abgeschlossen</translation>
    </message>
    <message>
        <source>Media files from this dictionary may be open by other programs.</source>
        <translation>Mediendateien dieses Wörterbuchs sind möglicherweise in anderen Programmen geöffnet.</translation>
    </message>
    <message>
        <source>This dictionary is open by other users:</source>
        <translation>Dieses Wörterbuch ist von anderen Benutzern geöffnet:</translation>
    </message>
    <message>
        <source>Cannot delete dictionary</source>
        <translation>Wörterbuch kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>This sign is locked for editing by another user.</source>
        <translation>Diese Gebärde wird gerade von einem anderen Benutzer bearbeitet.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This sign cannot be edited: its lock file cannot be written.</source>
        <translation>Diese Gebärde kann nicht bearbeitet werden: Ihre Sperrdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Saving sign...</source>
        <translation>Gebärde wird gespeichert...</translation>
    </message>
    <message>
        <source>Sign saved</source>
        <translation>Gebärde gespeichert</translation>
    </message>
    <message>
        <source>The sign was not saved.</source>
        <translation>Die Gebärde wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentaufnahme</translation>
    </message>
    <message>
        <source>The snapshot stopped: %1 could not be copied.</source>
        <translation>Die Momentaufnahme wurde abgebrochen: %1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Snapshot saved in %1</source>
        <translation>Momentaufnahme gespeichert in %1</translation>
    </message>
    <message>
        <source>Inventory saved in %1</source>
        <translation>Bestandsliste gespeichert in %1</translation>
    </message>
    <message>
        <source>Transcode videos again</source>
        <translation>Videos erneut umwandeln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Transcoding stopped.</source>
        <translation>Umwandlung abgebrochen.</translation>
    </message>
    <message>
        <source>Transcode complete!</source>
        <translation>Umwandlung abgeschlossen!</translation>
    </message>
    <message>
        <source>These videos could not be transcoded again:</source>
        <translation>Diese Videos konnten nicht erneut umgewandelt werden:</translation>
    </message>
    <message>
        <source>Reconcile Dictionary Differences?</source>
        <translation>Unterschiede im Wörterbuch abgleichen?</translation>
    </message>
    <message>
        <source>There are differences.</source>
        <translation>Es gibt Unterschiede.</translation>
    </message>
    <message>
        <source>Reconcile now?</source>
        <translation>Jetzt abgleichen?</translation>
    </message>
    <message>
        <source>Merge Complete</source>
        <translation>Zusammenführung abgeschlossen</translation>
    </message>
    <message>
        <source>Merge and reconciliation completed.</source>
        <translation>Zusammenführung und Abgleich abgeschlossen.</translation>
    </message>
    <message>
        <source>Saving signs</source>
        <translation>Gebärden werden gespeichert</translation>
    </message>
    <message>
        <source>Stop saving signs</source>
        <translation>Speichern der Gebärden beenden</translation>
    </message>
    <message>
        <source>Saving signs...</source>
        <translation>Gebärden werden gespeichert...</translation>
    </message>
    <message>
        <source>Talvo cannot connect to</source>
        <translation>Talvo kann keine Verbindung herstellen zu</translation>
    </message>
    <message>
        <source> to check for a new version. Most likely you don&apos;t have an internet connection, but something else may be blocking the connection.</source>
        <translation> – die Suche nach einer neuen Version ist nicht möglich. Wahrscheinlich besteht keine Internetverbindung, aber möglicherweise blockiert etwas anderes die Verbindung.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Keine Aktualisierungen verfügbar.</translation>
    </message>
    <message>
        <source>Update notice</source>
        <translation>Hinweis zur Aktualisierung</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again or download from</source>
        <translation>Bitte versuchen Sie es erneut oder laden Sie die Aktualisierung herunter von</translation>
    </message>
    <message>
        <source>Feedback for Talvo</source>
        <translation>Rückmeldung zu Talvo</translation>
    </message>
    <message>
        <source>Please send us your feedback on using Talvo; any problems, questions or suggestions.</source>
        <translation>Bitte senden Sie uns Ihre Rückmeldung zur Nutzung von Talvo: Probleme, Fragen oder Vorschläge.</translation>
    </message>
    <message>
        <source>Alternatively, use your own email client to send feedback to:</source>
        <translation>Sie können Ihre Rückmeldung auch mit Ihrem eigenen E-Mail-Programm senden an:</translation>
    </message>
    <message>
        <source>Report error in Talvo</source>
        <translation>Fehler in Talvo melden</translation>
    </message>
    <message>
        <source>Please tell us how you were using Talvo when this error happened.</source>
        <translation>Bitte beschreiben Sie, wie Sie Talvo benutzt haben, als dieser Fehler auftrat.</translation>
    </message>
    <message>
        <source>Password for deletion (see help file):</source>
        <translation>Passwort zum Löschen (siehe Hilfedatei):</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Add Dialects</source>
        <translation>Dialekte hinzufügen</translation>
    </message>
</context>
<context>
    <name>MediaFileRoad</name>
    <message>
        <source>Choose video file for a sentence</source>
        <translation>Videodatei für einen Satz wählen</translation>
    </message>
    <message>
        <source>Choose video or picture file</source>
        <translation>Video- oder Bilddatei wählen</translation>
    </message>
    <message>
        <source>Choose video file</source>
        <translation>Videodatei wählen</translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation>Eine Bilddatei wählen</translation>
    </message>
    <message>
        <source>Choose video file for a sign</source>
        <translation>Videodatei für eine Gebärde wählen</translation>
    </message>
    <message>
        <source>Use only picture files for extra pictures</source>
        <translation>Für zusätzliche Bilder nur Bilddateien verwenden</translation>
    </message>
    <message>
        <source>Use only video files for signs</source>
        <translation>Für Gebärden nur Videodateien verwenden</translation>
    </message>
    <message>
        <source>Use only video files for sentences</source>
        <translation>Für Sätze nur Videodateien verwenden</translation>
    </message>
    <message>
        <source>Use only video files for extra videos</source>
        <translation>Für zusätzliche Videos nur Videodateien verwenden</translation>
    </message>
    <message>
        <source>Use only picture files for project logos</source>
        <translation>Für Wörterbuchlogos nur Bilddateien verwenden</translation>
    </message>
    <message>
        <source>File is corrupt</source>
        <translation>Die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
</context>
<context>
    <name>Reconciliation</name>
    <message>
        <source>Dictionary information</source>
        <translation>Wörterbuchinformationen</translation>
    </message>
    <message>
        <source>Written languages</source>
        <translation>Schriftsprachen</translation>
    </message>
    <message>
        <source>Grammar categories</source>
        <translation>Grammatikkategorien</translation>
    </message>
    <message>
        <source>Dialects</source>
        <translation>Dialekte</translation>
    </message>
    <message>
        <source>Saved merge progress not used</source>
        <translation>Gespeicherter Zusammenführungsstand nicht verwendet</translation>
    </message>
    <message>
        <source>The saved decisions on the dictionary information could not be read or belong to another merge. They are shown again, undecided.</source>
        <translation>Die gespeicherten Entscheidungen zu den Wörterbuchinformationen konnten nicht gelesen werden oder gehören zu einer anderen Zusammenführung. Sie werden erneut unentschieden angezeigt.</translation>
    </message>
    <message>
        <source>The saved decisions on the signs could not be read or belong to another merge. They are shown again, undecided.</source>
        <translation>Die gespeicherten Entscheidungen zu den Gebärden konnten nicht gelesen werden oder gehören zu einer anderen Zusammenführung. Sie werden erneut unentschieden angezeigt.</translation>
    </message>
</context>
<context>
    <name>SignTreeBuilder</name>
    <message>
        <source>Signs</source>
        <translation>Gebärden</translation>
    </message>
    <message>
        <source>Extra media</source>
        <translation>Zusätzliche Medien</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Secondary dictionary</source>
        <translation>Sekundäres Wörterbuch</translation>
    </message>
    <message>
        <source>Primary dictionary</source>
        <translation>Primäres Wörterbuch</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Bedeutung</translation>
    </message>
</context>
<context>
    <name>ProjectTreeItemDelegate</name>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
</context>
<context>
    <name>ReconcileChangesDialog</name>
    <message>
        <source>Manually edit Primary text.</source>
        <translation>Primären Text von Hand bearbeiten.</translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Secondary accepted over Primary</source>
        <translation>Sekundär statt Primär übernommen</translation>
    </message>
    <message>
        <source>Secondary rejected; Primary retained with edits</source>
        <translation>Sekundär abgelehnt; Primär mit Änderungen beibehalten</translation>
    </message>
    <message>
        <source>Secondary rejected; Primary unchanged</source>
        <translation>Sekundär abgelehnt; Primär unverändert</translation>
    </message>
    <message>
        <source>Secondary and Primary changes</source>
        <translation>Sekundäre und primäre Änderungen</translation>
    </message>
    <message>
        <source>Accept or Reject differences.</source>
        <translation>Unterschiede übernehmen oder ablehnen.</translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>Compare two versions</source>
        <translation>Zwei Versionen vergleichen</translation>
    </message>
    <message>
        <source>Compare with another dictionary</source>
        <translation>Mit einem anderen Wörterbuch vergleichen</translation>
    </message>
    <message>
        <source>Compare with a .pelda file</source>
        <translation>Mit einer .pelda-Datei vergleichen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Secondary Version</source>
        <translation>Zweitversion auswählen</translation>
    </message>
    <message>
        <source>Old dictionary</source>
        <translation>Altes Wörterbuch</translation>
    </message>
    <message>
        <source>This version is an old dictionary. Open it once to convert it, then compare it.</source>
        <translation>Diese Version ist ein altes Wörterbuch. Öffnen Sie es einmal, um es umzuwandeln, und vergleichen Sie es dann.</translation>
    </message>
    <message>
        <source>Read-only dictionary</source>
        <translation>Schreibgeschütztes Wörterbuch</translation>
    </message>
    <message>
        <source>Choose a read-write version to compare.</source>
        <translation>Wählen Sie zum Vergleichen eine beschreibbare Version.</translation>
    </message>
    <message>
        <source>Same Dictionary</source>
        <translation>Gleiches Wörterbuch</translation>
    </message>
    <message>
        <source>Same dictionary folder! Cannot compare it with itself.</source>
        <translation>Gleicher Wörterbuchordner! Er kann nicht mit sich selbst verglichen werden.</translation>
    </message>
    <message>
        <source>The secondary version could not be copied for the comparison.</source>
        <translation>Die Zweitversion konnte für den Vergleich nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Comparison Failed</source>
        <translation>Vergleich fehlgeschlagen</translation>
    </message>
    <message>
        <source>This file cannot be read, so the versions cannot be compared:</source>
        <translation>Diese Datei kann nicht gelesen werden, daher können die Versionen nicht verglichen werden:</translation>
    </message>
    <message>
        <source>Nothing to Merge</source>
        <translation>Nichts zusammenzuführen</translation>
    </message>
    <message>
        <source>No differences. Versions are identical. Nothing to merge.</source>
        <translation>Keine Unterschiede. Die Versionen sind gleich. Nichts zusammenzuführen.</translation>
    </message>
    <message>
        <source>The differences could not be staged; nothing was kept.</source>
        <translation>Die Unterschiede konnten nicht bereitgestellt werden; nichts wurde behalten.</translation>
    </message>
    <message>
        <source>Complete Previous Merge</source>
        <translation>Vorherige Zusammenführung abschließen</translation>
    </message>
    <message>
        <source>There are still changes to be reconciled from a previous merge.</source>
        <translation>Es gibt noch Änderungen aus einer vorherigen Zusammenführung, die abgeglichen werden müssen.</translation>
    </message>
</context>
<context>
    <name>MergedDictionaryWriter</name>
    <message>
        <source>The merged dictionary could not be written (%1). Nothing of it was kept; the merge can be completed again.</source>
        <translation>Das zusammengeführte Wörterbuch konnte nicht geschrieben werden (%1). Nichts davon wurde behalten; die Zusammenführung kann erneut abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Merged Dictionary in Use</source>
        <translation>Zusammengeführtes Wörterbuch in Gebrauch</translation>
    </message>
    <message>
        <source>The merged dictionary of an earlier merge is open in another session (%1):
%2

Close it there, then complete the merge again.</source>
        <translation>Das zusammengeführte Wörterbuch einer früheren Zusammenführung ist in einer anderen Sitzung geöffnet (%1):
%2

Schließen Sie es dort und schließen Sie dann die Zusammenführung erneut ab.</translation>
    </message>
    <message>
        <source>Replace Merged Dictionary?</source>
        <translation>Zusammengeführtes Wörterbuch ersetzen?</translation>
    </message>
    <message>
        <source>A merged dictionary of an earlier merge exists:
%1

Replace it with this merge?</source>
        <translation>Ein zusammengeführtes Wörterbuch einer früheren Zusammenführung ist vorhanden:
%1

Durch diese Zusammenführung ersetzen?</translation>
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
        <source>Starting Talvo...</source>
        <translation>Talvo wird gestartet …</translation>
    </message>
    <message>
        <source>Talvo cannot write in its working folder:</source>
        <translation>Talvo kann nicht in seinen Arbeitsordner schreiben:</translation>
    </message>
    <message>
        <source>Maybe the folder is read-only or the disk is full?</source>
        <translation>Ist der Ordner vielleicht schreibgeschützt oder der Datenträger voll?</translation>
    </message>
    <message>
        <source>Error reports, feedback and the record of unsaved changes cannot be kept until it can be written. Please make room or change its permissions, then start Talvo again.</source>
        <translation>Fehlerberichte, Feedback und die Aufzeichnung nicht gespeicherter Änderungen können erst aufbewahrt werden, wenn er beschreibbar ist. Bitte schaffen Sie Platz oder ändern Sie seine Berechtigungen, und starten Sie Talvo dann erneut.</translation>
    </message>
</context>
<context>
    <name>NewProjectDlg</name>
    <message>
        <source>Create New Dictionary</source>
        <translation>Neues Wörterbuch anlegen</translation>
    </message>
    <message>
        <source>Dictionary details</source>
        <translation>Angaben zum Wörterbuch</translation>
    </message>
    <message>
        <source>Which dialect(s)?</source>
        <translation>Welche(r) Dialekt(e)?</translation>
    </message>
    <message>
        <source>Which written language(s)?</source>
        <translation>Welche Schriftsprache(n)?</translation>
    </message>
    <message>
        <source>Click &apos;Ok&apos; to create your new dictionary.</source>
        <translation>Klicken Sie auf „Ok“, um Ihr neues Wörterbuch anzulegen.</translation>
    </message>
    <message>
        <source>View and change details by clicking on the tabs above.</source>
        <translation>Angaben ansehen und ändern Sie über die Reiter oben.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change dictionary logo</source>
        <translation>Wörterbuch-Logo ändern</translation>
    </message>
</context>
<context>
    <name>OmissionChecksDlg</name>
    <message>
        <source>The following will not be included in the merged dictionary:</source>
        <translation>Folgendes wird nicht in das zusammengeführte Wörterbuch übernommen:</translation>
    </message>
    <message>
        <source>Number of signs affected:</source>
        <translation>Anzahl betroffener Gebärden:</translation>
    </message>
    <message>
        <source>Omit these things?</source>
        <translation>Diese Einträge weglassen?</translation>
    </message>
    <message>
        <source>&quot;Yes&quot;  (Omit these things.)</source>
        <translation>&quot;Ja&quot;  (Diese Einträge weglassen.)</translation>
    </message>
    <message>
        <source>&quot;No&quot;  (Go back and make different choices.)</source>
        <translation>&quot;Nein&quot;  (Zurückgehen und anders entscheiden.)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Playback rate</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Video error</source>
        <translation>Videofehler</translation>
    </message>
    <message>
        <source>The video library could not be started.</source>
        <translation>Die Videobibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Talvo cannot play videos and will close.</source>
        <translation>Talvo kann keine Videos abspielen und wird beendet.</translation>
    </message>
    <message>
        <source>Add video</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>Click to add video</source>
        <translation>Klicken, um ein Video hinzuzufügen</translation>
    </message>
    <message>
        <source>Missing video:</source>
        <translation>Fehlendes Video:</translation>
    </message>
    <message>
        <source>Click to find and add video</source>
        <translation>Klicken, um das Video zu suchen und hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to change video</source>
        <translation>Klicken, um das Video zu ändern</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>same; no differences</source>
        <translation>gleich; keine Unterschiede</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Abmessungen:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Framerate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>frames/second</source>
        <translation>Bilder/Sekunde</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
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
    <name>Project</name>
    <message>
        <source>A file in the dictionary was left untouched:</source>
        <translation>Eine Datei im Wörterbuch wurde unverändert gelassen:</translation>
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
    <message>
        <source>The dictionary&apos;s id cannot name a file:</source>
        <translation>Die ID des Wörterbuchs kann nicht als Dateiname dienen:</translation>
    </message>
    <message>
        <source>Unreadable sign files</source>
        <translation>Unlesbare Gebärdendateien</translation>
    </message>
    <message>
        <source>These files in the _signs folder cannot be read:</source>
        <translation>Diese Dateien im Ordner _signs können nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Their signs are not shown. The files are left as they are.</source>
        <translation>Ihre Gebärden werden nicht angezeigt. Die Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>Sign files not loaded</source>
        <translation>Gebärdendateien nicht geladen</translation>
    </message>
    <message>
        <source>The id in these sign files cannot name a file:</source>
        <translation>Die ID in diesen Gebärdendateien kann nicht als Dateiname dienen:</translation>
    </message>
    <message>
        <source>Copies of sign files</source>
        <translation>Kopien von Gebärdendateien</translation>
    </message>
    <message>
        <source>These files in the _signs folder hold the id of another sign file:</source>
        <translation>Diese Dateien im Ordner _signs enthalten die ID einer anderen Gebärdendatei:</translation>
    </message>
    <message>
        <source>They were not opened and are left as they are.</source>
        <translation>Sie wurden nicht geöffnet und bleiben unverändert.</translation>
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
        <source>This dictionary is read-only and cannot be uploaded.</source>
        <translation>Dieses Wörterbuch ist schreibgeschützt und kann nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>It is locked against any changes.</source>
        <translation>Es ist gegen jede Änderung gesperrt.</translation>
    </message>
    <message>
        <source>Open a read-write version of this dictionary before uploading.</source>
        <translation>Öffnen Sie vor dem Hochladen eine bearbeitbare Version dieses Wörterbuchs.</translation>
    </message>
    <message>
        <source>This dictionary has no id and cannot be uploaded.</source>
        <translation>Dieses Wörterbuch hat keine Kennung und kann nicht hochgeladen werden.</translation>
    </message>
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
    <message>
        <source>Changes not recovered</source>
        <translation>Änderungen nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Talvo closed unexpectedly while saving these signs, and another user has saved them since:</source>
        <translation>Talvo wurde beim Speichern dieser Gebärden unerwartet beendet, und ein anderer Benutzer hat sie seitdem gespeichert:</translation>
    </message>
    <message>
        <source>Your changes to them were not written over the other user&apos;s. They stay in the change journal.</source>
        <translation>Ihre Änderungen daran haben die des anderen Benutzers nicht überschrieben. Sie bleiben im Änderungsprotokoll erhalten.</translation>
    </message>
    <message>
        <source>The dictionary was closed during the save, so the sign has not been saved. Talvo offers to save it when the dictionary is opened again.</source>
        <translation>Das Wörterbuch wurde während des Speicherns geschlossen, daher wurde die Gebärde nicht gespeichert. Talvo bietet beim nächsten Öffnen des Wörterbuchs an, sie zu speichern.</translation>
    </message>
    <message>
        <source>The lock of this dictionary was taken over by another user or removed.</source>
        <translation>Die Sperre dieses Wörterbuchs wurde von einem anderen Benutzer übernommen oder entfernt.</translation>
    </message>
    <message>
        <source>The lock of sign %1 was taken over by another user or removed: your changes to it cannot be saved.</source>
        <translation>Die Sperre der Gebärde %1 wurde von einem anderen Benutzer übernommen oder entfernt: Ihre Änderungen daran können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Lock lost</source>
        <translation>Sperre verloren</translation>
    </message>
    <message>
        <source>New sign</source>
        <translation>Neue Gebärde</translation>
    </message>
    <message>
        <source>This dictionary is open read-only: no sign can be added to it.</source>
        <translation>Dieses Wörterbuch ist schreibgeschützt geöffnet: Es können keine Gebärden hinzugefügt werden.</translation>
    </message>
    <message>
        <source>No new sign can be made here:</source>
        <translation>Hier kann keine neue Gebärde angelegt werden:</translation>
    </message>
    <message>
        <source>This dictionary is open read-only.</source>
        <translation>Dieses Wörterbuch ist schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>The dictionary is locked against editing by another user.</source>
        <translation>Das Wörterbuch ist von einem anderen Benutzer für die Bearbeitung gesperrt.</translation>
    </message>
    <message>
        <source>Talvo closed unexpectedly while changing the dictionary's settings, and another user has changed them since.</source>
        <translation>Talvo wurde unerwartet beendet, während die Einstellungen des Wörterbuchs geändert wurden, und ein anderer Benutzer hat sie seitdem geändert.</translation>
    </message>
    <message>
        <source>Your changes to them were not written over the other user's.</source>
        <translation>Ihre Änderungen daran haben die des anderen Benutzers nicht überschrieben.</translation>
    </message>
</context>
<context>
    <name>ProjectWidget</name>
    <message>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>DICTIONARY LOGO WHAT?</source>
        <translation>WELCHES WÖRTERBUCH-LOGO?</translation>
    </message>
    <message>
        <source>Add dictionary logo</source>
        <translation>Wörterbuch-Logo hinzufügen</translation>
    </message>
    <message>
        <source>Remove dictionary logo</source>
        <translation>Wörterbuch-Logo entfernen</translation>
    </message>
    <message>
        <source>DICTIONARY TITLE WHAT?</source>
        <translation>WELCHER WÖRTERBUCHTITEL?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>SIGN LANGUAGE WHAT?</source>
        <translation>WELCHE GEBÄRDENSPRACHE?</translation>
    </message>
    <message>
        <source>DICTIONARY VERSION WHAT?</source>
        <translation>WELCHE WÖRTERBUCHVERSION?</translation>
    </message>
    <message>
        <source>Existing dictionary title</source>
        <translation>Wörterbuchtitel existiert bereits</translation>
    </message>
    <message>
        <source>STORE DICTIONARY WHERE?</source>
        <translation>WÖRTERBUCH WO SPEICHERN?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change dictionary location</source>
        <translation>Speicherort des Wörterbuchs ändern</translation>
    </message>
    <message>
        <source>DICTIONARY CREATED WHO?:</source>
        <translation>WÖRTERBUCH ERSTELLT VON WEM?:</translation>
    </message>
    <message>
        <source>ABOUT DICTIONARY?</source>
        <translation>ÜBER DAS WÖRTERBUCH?</translation>
    </message>
    <message>
        <source>Preview HTML</source>
        <translation>HTML-Vorschau</translation>
    </message>
    <message>
        <source>You may use HTML tags to style your description.</source>
        <translation>Sie können HTML-Tags verwenden, um Ihre Beschreibung zu gestalten.</translation>
    </message>
    <message>
        <source>Click here to change between editing and viewing HTML style.</source>
        <translation>Hier klicken, um zwischen Bearbeiten und HTML-Ansicht zu wechseln.</translation>
    </message>
    <message>
        <source>Write a short description of your dictionary.</source>
        <translation>Schreiben Sie eine kurze Beschreibung Ihres Wörterbuchs.</translation>
    </message>
    <message>
        <source>You can change &lt;strong&gt;About Dictionary?&lt;/strong&gt; information later.</source>
        <translation>Sie können die Angaben unter &lt;strong&gt;Über das Wörterbuch?&lt;/strong&gt; später ändern.</translation>
    </message>
    <message>
        <source>See other items under the blue tools icon.</source>
        <translation>Weitere Punkte finden Sie unter dem blauen Werkzeugsymbol.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next - Which dialect(s)?</source>
        <translation>Weiter – Welche(r) Dialekt(e)?</translation>
    </message>
    <message>
        <source>Change dictionary logo</source>
        <translation>Wörterbuch-Logo ändern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
    <message>
        <source>Your message was not saved</source>
        <translation>Ihre Nachricht wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Talvo could not write the file:</source>
        <translation>Talvo konnte die Datei nicht schreiben:</translation>
    </message>
    <message>
        <source>Maybe the folder is read-only or the disk is full?</source>
        <translation>Ist der Ordner vielleicht schreibgeschützt oder der Datenträger voll?</translation>
    </message>
    <message>
        <source>It could not be sent either.</source>
        <translation>Auch das Senden war nicht möglich.</translation>
    </message>
    <message>
        <source>Your text is still in the window: copy it to a safe place, or try again once the folder can be written.</source>
        <translation>Ihr Text steht noch im Fenster: Kopieren Sie ihn an einen sicheren Ort, oder versuchen Sie es erneut, sobald der Ordner beschreibbar ist.</translation>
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
    <name>SearchDlg</name>
    <message>
        <source>Click to remove all search parameters, or                 &lt;br&gt;Drag and drop a single parameter onto this icon to remove it.                &lt;br&gt;&quot;Right-click&quot; on a parameter also removes it.</source>
        <translation>Klicken, um alle Suchparameter zu entfernen, oder                 &lt;br&gt;einen einzelnen Parameter auf dieses Symbol ziehen, um ihn zu entfernen.                &lt;br&gt;Auch ein &quot;Rechtsklick&quot; auf einen Parameter entfernt ihn.</translation>
    </message>
    <message>
        <source>Click to remove all search parameters, or             &lt;br&gt;Drag and drop a single parameter onto this icon to remove it.            &lt;br&gt;Right-click on a parameter also removes it.</source>
        <translation>Klicken, um alle Suchparameter zu entfernen, oder             &lt;br&gt;einen einzelnen Parameter auf dieses Symbol ziehen, um ihn zu entfernen.            &lt;br&gt;Auch ein Rechtsklick auf einen Parameter entfernt ihn.</translation>
    </message>
</context>
<context>
    <name>SenseWidget</name>
    <message>
        <source>Click and drag to change sense order</source>
        <translation>Klicken und ziehen, um die Reihenfolge der Bedeutungen zu ändern</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastatur:</translation>
    </message>
    <message>
        <source>Click to select this sense and show its video</source>
        <translation>Klicken, um diese Bedeutung auszuwählen und ihr Video anzuzeigen</translation>
    </message>
    <message>
        <source>Click to keep sense</source>
        <translation>Klicken, um die Bedeutung zu behalten</translation>
    </message>
    <message>
        <source>Click to delete sense</source>
        <translation>Klicken, um die Bedeutung zu löschen</translation>
    </message>
</context>
<context>
    <name>SentenceAddButton</name>
    <message>
        <source>Click to add sentence</source>
        <translation>Klicken, um einen Satz hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>SentenceWidget</name>
    <message>
        <source>Click to select this sentence and show its video</source>
        <translation>Klicken, um diesen Satz auszuwählen und sein Video anzuzeigen</translation>
    </message>
    <message>
        <source>Click to keep sentence</source>
        <translation>Klicken, um den Satz zu behalten</translation>
    </message>
    <message>
        <source>Click to delete sentence</source>
        <translation>Klicken, um den Satz zu löschen</translation>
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
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Der Ordner %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The lock file cannot be created:</source>
        <translation>Die Sperrdatei kann nicht angelegt werden:</translation>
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
    <message>
        <source>These files cannot be read as videos: %1</source>
        <translation>Diese Dateien können nicht als Videos gelesen werden: %1</translation>
    </message>
    <message>
        <source>These files could not be copied into the dictionary: %1</source>
        <translation>Diese Dateien konnten nicht in das Wörterbuch kopiert werden: %1</translation>
    </message>
    <message>
        <source>Files not added</source>
        <translation>Dateien nicht hinzugefügt</translation>
    </message>
    <message>
        <source>These files cannot be read and were not added: %1</source>
        <translation>Diese Dateien können nicht gelesen werden und wurden nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Your changes have not been saved.</source>
        <translation>Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sign %1 has been deleted by another user.</source>
        <translation>Die Gebärde %1 wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>The dictionary folder %1 cannot be found.</source>
        <translation>Der Wörterbuchordner %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This dictionary is open read-only.</source>
        <translation>Dieses Wörterbuch ist schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>Sign %1 is no longer locked for you: another user may have changed it.</source>
        <translation>Die Gebärde %1 ist nicht mehr für Sie gesperrt: Möglicherweise hat ein anderer Benutzer sie geändert.</translation>
    </message>
    <message>
        <source>Another user (%1) has taken over sign %2.</source>
        <translation>Ein anderer Benutzer (%1) hat die Gebärde %2 übernommen.</translation>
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
    <name>OldStoreOpening</name>
    <message>
        <source>Cannot open dictionary</source>
        <translation>Wörterbuch kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This old dictionary is being updated by another user:</source>
        <translation>Dieses alte Wörterbuch wird gerade von einem anderen Benutzer aktualisiert:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>This old dictionary cannot be updated.</source>
        <translation>Dieses alte Wörterbuch kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>No backup copy of %1 can be made.</source>
        <translation>Von %1 kann keine Sicherungskopie angelegt werden.</translation>
    </message>
    <message>
        <source>This secured dictionary cannot be opened.</source>
        <translation>Dieses gesicherte Wörterbuch kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>A file named %1 is in its place already.</source>
        <translation>An seiner Stelle liegt bereits eine Datei namens %1.</translation>
    </message>
    <message>
        <source>It cannot be read by this version of Talvo: it was secured by another program.</source>
        <translation>Es kann von dieser Talvo-Version nicht gelesen werden: Es wurde von einem anderen Programm gesichert.</translation>
    </message>
    <message>
        <source>The updated dictionary cannot be opened.</source>
        <translation>Das aktualisierte Wörterbuch kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The old dictionary is as it was before.</source>
        <translation>Das alte Wörterbuch ist unverändert.</translation>
    </message>
</context>
<context>
    <name>ProjectUpdater</name>
    <message>
        <source>Cannot update project</source>
        <translation>Projekt kann nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>This old dictionary cannot be opened.</source>
        <translation>Dieses alte Wörterbuch kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is not a dictionary of an older release of Talvo, or its version cannot be read.</source>
        <translation>%1 ist kein Wörterbuch einer älteren Talvo-Version, oder seine Version kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This old dictionary cannot be updated.</source>
        <translation>Dieses alte Wörterbuch kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Its media folder %1 is a link, no folder, or cannot be read.</source>
        <translation>Sein Medienordner %1 ist eine Verknüpfung, kein Ordner oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Its version cannot be read.</source>
        <translation>Seine Version kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Your project is too old to be opened in  Talvo, but we may still be able to help.</source>
        <translation>Ihr Projekt ist zu alt, um in  Talvo geöffnet zu werden, aber vielleicht können wir trotzdem helfen.</translation>
    </message>
    <message>
        <source>Please contact us at %1.</source>
        <translation>Bitte schreiben Sie uns an %1.</translation>
    </message>
    <message>
        <source>Update Talvo</source>
        <translation>Talvo aktualisieren</translation>
    </message>
    <message>
        <source>Please update to a new version of Talvo to open this project.</source>
        <translation>Bitte aktualisieren Sie Talvo auf eine neue Version, um dieses Projekt zu öffnen.</translation>
    </message>
    <message>
        <source>Its media folder %1 cannot be renamed or made.</source>
        <translation>Sein Medienordner %1 kann nicht umbenannt oder angelegt werden.</translation>
    </message>
    <message>
        <source>The update of this old dictionary was cancelled.</source>
        <translation>Die Aktualisierung dieses alten Wörterbuchs wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The old dictionary is as it was before.</source>
        <translation>Das alte Wörterbuch ist unverändert.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be written.</source>
        <translation>Die Projektdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Its folder cannot be renamed to %1.</source>
        <translation>Sein Ordner kann nicht in %1 umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>SignLanguageRequestDialog</name>
    <message>
        <source>SIGN LANGUAGE WHAT?</source>
        <translation>WELCHE GEBÄRDENSPRACHE?</translation>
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
    <name>TalvoFileDialog</name>
    <message>
        <source>Choose video files for signs</source>
        <translation>Videodateien für Gebärden wählen</translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation>Wörterbuch öffnen</translation>
    </message>
    <message>
        <source>Import Dictionary - Choose Pelda file to Import (step 1 of 2)</source>
        <translation>Wörterbuch importieren – Pelda-Datei zum Importieren wählen (Schritt 1 von 2)</translation>
    </message>
    <message>
        <source>Export Current Dictionary</source>
        <translation>Aktuelles Wörterbuch exportieren</translation>
    </message>
    <message>
        <source>Delete Dictionaries</source>
        <translation>Wörterbücher löschen</translation>
    </message>
    <message>
        <source>Choose Dictionary Location (parent folder)</source>
        <translation>Speicherort des Wörterbuchs wählen (übergeordneter Ordner)</translation>
    </message>
    <message>
        <source>Import from:</source>
        <translation>Importieren aus:</translation>
    </message>
    <message>
        <source>Export to:</source>
        <translation>Exportieren nach:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Dateinamen:</translation>
    </message>
    <message>
        <source>Dictionary&apos;s main file:</source>
        <translation>Hauptdatei des Wörterbuchs:</translation>
    </message>
    <message>
        <source>Pelda file:</source>
        <translation>Pelda-Datei:</translation>
    </message>
    <message>
        <source>Dictionary location (parent folder):</source>
        <translation>Speicherort des Wörterbuchs (übergeordneter Ordner):</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Videodateien</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Video and Picture files</source>
        <translation>Video- und Bilddateien</translation>
    </message>
    <message>
        <source>Dictionary title</source>
        <translation>Titel des Wörterbuchs</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Gebärden</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Signs:</source>
        <translation>Gebärden:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Not available - Network offline?</source>
        <translation>Nicht verfügbar – Netzwerk getrennt?</translation>
    </message>
    <message>
        <source>Path cannot be found.</source>
        <translation>Der Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Replace existing file (.pelda):</source>
        <translation>Vorhandene Datei ersetzen (.pelda):</translation>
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
    <message>
        <source>You have entered a wrong username or password.</source>
        <translation>Sie haben einen falschen Benutzernamen oder ein falsches Passwort eingegeben.</translation>
    </message>
    <message>
        <source>You are not authorized to update this dictionary.</source>
        <translation>Sie sind nicht berechtigt, dieses Wörterbuch zu aktualisieren.</translation>
    </message>
    <message>
        <source>This dictionary cannot be found.</source>
        <translation>Dieses Wörterbuch wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Please contact us if you want us to host your dictionary.</source>
        <translation>Bitte kontaktieren Sie uns, wenn wir Ihr Wörterbuch bereitstellen sollen.</translation>
    </message>
    <message>
        <source>Something went wrong:</source>
        <translation>Etwas ist schiefgegangen:</translation>
    </message>
    <message>
        <source>Update still in progress.</source>
        <translation>Die Aktualisierung läuft noch.</translation>
    </message>
    <message>
        <source>Inventory not found.</source>
        <translation>Inventar nicht gefunden.</translation>
    </message>
    <message>
        <source>Please contact us through our website at:</source>
        <translation>Bitte kontaktieren Sie uns über unsere Website:</translation>
    </message>
    <message>
        <source>Connection error.</source>
        <translation>Verbindungsfehler.</translation>
    </message>
    <message>
        <source>Connection request timed out.</source>
        <translation>Die Verbindungsanfrage hat das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>On:</source>
        <translation>Am:</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>Hochladen fehlgeschlagen:</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privat</translation>
    </message>
    <message>
        <source>public</source>
        <translation>öffentlich</translation>
    </message>
    <message>
        <source>Ready to upload:</source>
        <translation>Bereit zum Hochladen:</translation>
    </message>
    <message>
        <source>Last uploaded:</source>
        <translation>Zuletzt hochgeladen:</translation>
    </message>
    <message>
        <source>Last uploaded by:</source>
        <translation>Zuletzt hochgeladen von:</translation>
    </message>
    <message>
        <source>No s3 folder found.</source>
        <translation>Kein S3-Ordner gefunden.</translation>
    </message>
    <message>
        <source>No bucket found.</source>
        <translation>Kein Bucket gefunden.</translation>
    </message>
    <message>
        <source>The storage bucket or region named by the service is not a plain name.</source>
        <translation>Der vom Dienst genannte Speicher-Bucket oder die Region ist kein einfacher Name.</translation>
    </message>
    <message>
        <source>Reading desktop inventory...</source>
        <translation>Desktop-Inventar wird gelesen...</translation>
    </message>
    <message>
        <source>Comparing inventories...</source>
        <translation>Inventare werden verglichen...</translation>
    </message>
    <message>
        <source>Reading web inventory...</source>
        <translation>Web-Inventar wird gelesen...</translation>
    </message>
    <message>
        <source>The web inventory cannot be read.</source>
        <translation>Das Web-Inventar kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing to upload.</source>
        <translation>Nichts hochzuladen.</translation>
    </message>
    <message>
        <source>Uploading sign</source>
        <translation>Gebärde wird hochgeladen</translation>
    </message>
    <message>
        <source>Uploading project file</source>
        <translation>Projektdatei wird hochgeladen</translation>
    </message>
    <message>
        <source>File already on server:</source>
        <translation>Datei bereits auf dem Server:</translation>
    </message>
    <message>
        <source>Differences found, uploading again...</source>
        <translation>Unterschiede gefunden, wird erneut hochgeladen...</translation>
    </message>
    <message>
        <source>All files have now been uploaded.</source>
        <translation>Alle Dateien wurden hochgeladen.</translation>
    </message>
    <message>
        <source>When your website is ready to view, you will get an email at:</source>
        <translation>Sobald Ihre Website bereit ist, erhalten Sie eine E-Mail an:</translation>
    </message>
    <message>
        <source>Uploading control file:</source>
        <translation>Steuerdatei wird hochgeladen:</translation>
    </message>
    <message>
        <source>No Internet connection.</source>
        <translation>Keine Internetverbindung.</translation>
    </message>
    <message>
        <source>Upload Dictionary</source>
        <translation>Wörterbuch hochladen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Upload to:</source>
        <translation>Hochladen nach:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Remember username and password</source>
        <translation>Benutzername und Passwort merken</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Anmeldung...</translation>
    </message>
    <message>
        <source>Select dictionary variant</source>
        <translation>Wörterbuchvariante wählen</translation>
    </message>
    <message>
        <source>Incomplete.</source>
        <translation>Unvollständig.</translation>
    </message>
    <message>
        <source>files uploaded by:</source>
        <translation>Dateien hochgeladen von:</translation>
    </message>
    <message>
        <source>Last upload by:</source>
        <translation>Letztes Hochladen von:</translation>
    </message>
    <message>
        <source>Locked on another computer by:</source>
        <translation>Auf einem anderen Computer gesperrt von:</translation>
    </message>
    <message>
        <source>Locked by:</source>
        <translation>Gesperrt von:</translation>
    </message>
    <message>
        <source>Current lock expires:</source>
        <translation>Die aktuelle Sperre läuft ab in:</translation>
    </message>
    <message>
        <source>Website is being updated by:</source>
        <translation>Die Website wird aktualisiert von:</translation>
    </message>
    <message>
        <source>No dictionary variant selected.</source>
        <translation>Keine Wörterbuchvariante gewählt.</translation>
    </message>
    <message>
        <source>Re-authenticating...</source>
        <translation>Erneute Anmeldung...</translation>
    </message>
    <message>
        <source>Dictionary unlocked.</source>
        <translation>Wörterbuch entsperrt.</translation>
    </message>
    <message>
        <source>Dictionary not unlocked.</source>
        <translation>Wörterbuch nicht entsperrt.</translation>
    </message>
    <message>
        <source>The website dictionary is newer than the one that you are uploading.</source>
        <translation>Das Wörterbuch auf der Website ist neuer als das, das Sie hochladen.</translation>
    </message>
    <message>
        <source>Overwrite the website dictionary with this older version?</source>
        <translation>Das Wörterbuch auf der Website mit dieser älteren Version überschreiben?</translation>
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
        <source>Upload aborted.</source>
        <translation>Hochladen abgebrochen.</translation>
    </message>
    <message>
        <source>Cancel Upload</source>
        <translation>Hochladen abbrechen</translation>
    </message>
    <message>
        <source>Keep the files already uploaded.</source>
        <translation>Die bereits hochgeladenen Dateien behalten.</translation>
    </message>
    <message>
        <source>I will finish uploading within the next 12 hours.</source>
        <translation>Ich schließe das Hochladen innerhalb der nächsten 12 Stunden ab.</translation>
    </message>
    <message>
        <source>Other users will not be able to upload during this time period.</source>
        <translation>Andere Benutzer können in dieser Zeit nicht hochladen.</translation>
    </message>
    <message>
        <source>Discard the files already uploaded.</source>
        <translation>Die bereits hochgeladenen Dateien verwerfen.</translation>
    </message>
    <message>
        <source>If I start again, I'll upload everything again.</source>
        <translation>Wenn ich neu beginne, lade ich alles erneut hoch.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>The password could not be stored in the system keyring.</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden.</translation>
    </message>
    <message>
        <source>signs</source>
        <translation>Gebärden</translation>
    </message>
</context>
<context>
    <name>editors::GramCatItemDelegate</name>
    <message>
        <source>required</source>
        <translation>erforderlich</translation>
    </message>
</context>
<context>
    <name>editors::GramCatWidget</name>
    <message>
        <source>GRAMMAR CATEGORIES WHICH?</source>
        <translation>WELCHE GRAMMATISCHEN KATEGORIEN?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Gebärden</translation>
    </message>
    <message>
        <source>Senses</source>
        <translation>Bedeutungen</translation>
    </message>
    <message>
        <source>More grammar categories? Click here to add one more</source>
        <translation>Weitere grammatische Kategorien? Hier klicken, um eine hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to keep this grammar category</source>
        <translation>Klicken, um diese grammatische Kategorie zu behalten</translation>
    </message>
    <message>
        <source>Click to delete this grammar category</source>
        <translation>Klicken, um diese grammatische Kategorie zu löschen</translation>
    </message>
    <message>
        <source>Delete Grammatical Category</source>
        <translation>Grammatische Kategorie löschen</translation>
    </message>
    <message>
        <source>Sign(s) use this grammar category:</source>
        <translation>Gebärde(n) verwenden diese grammatische Kategorie:</translation>
    </message>
    <message>
        <source>It will be removed from these signs if you continue.</source>
        <translation>Sie wird aus diesen Gebärden entfernt, wenn Sie fortfahren.</translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation>Möchten Sie das wirklich?</translation>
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
    <name>RemovalQuestion</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
