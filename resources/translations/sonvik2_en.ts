<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BulkEditCommands</name>
    <message numerus="yes">
        <source>%n names replaced.</source>
        <translation>
            <numerusform>%n name replaced.</numerusform>
            <numerusform>%n names replaced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs read from %1.</source>
        <translation>
            <numerusform>%n program read from %1.</numerusform>
            <numerusform>%n programs read from %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message numerus="yes">
        <source>Converted to %1; %n satellite names were cut to %2 bytes.</source>
        <translation>
            <numerusform>Converted to %1; %n satellite name was cut to %2 bytes.</numerusform>
            <numerusform>Converted to %1; %n satellite names were cut to %2 bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>%n page printed.</numerusform>
            <numerusform>%n pages printed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>%n duplicate programs deleted.</source>
        <translation>
            <numerusform>%n duplicate program deleted.</numerusform>
            <numerusform>%n duplicate programs deleted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonvik</name>
    <message numerus="yes">
        <source>%1 of %n programs placed by the reference list</source>
        <translation>
            <numerusform>%1 of %n program placed by the reference list</numerusform>
            <numerusform>%1 of %n programs placed by the reference list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Please enter no more than %n character.</numerusform>
            <numerusform>Please enter no more than %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n program</numerusform>
            <numerusform>%n programs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates dropped</source>
        <translation>
            <numerusform>%n duplicate dropped</numerusform>
            <numerusform>%n duplicates dropped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 removed (%n programs)</source>
        <translation>
            <numerusform>, %1 removed (%n program)</numerusform>
            <numerusform>, %1 removed (%n programs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n programs)</source>
        <translation>
            <numerusform>%1 (%n program)</numerusform>
            <numerusform>%1 (%n programs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n satellites updated: %2 updated, %3 unchanged, %4 added, %5 kept, %6 removed.</source>
        <extracomment>%2 is &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>%1 of %n satellite updated: %2 updated, %3 unchanged, %4 added, %5 kept, %6 removed.</numerusform>
            <numerusform>%1 of %n satellites updated: %2 updated, %3 unchanged, %4 added, %5 kept, %6 removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Afterwards %n transponders (this model holds at most %1).</source>
        <translation>
            <numerusform>Afterwards %n transponder (this model holds at most %1).</numerusform>
            <numerusform>Afterwards %n transponders (this model holds at most %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%1 with %n programs)</source>
        <extracomment>%1 is &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>(%1 with %n program)</numerusform>
            <numerusform>(%1 with %n programs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites updated: %1 updated, %2 added, %3 removed (%4).</source>
        <extracomment>%1 is &quot;4 transponders&quot;, %4 &quot;9 programs&quot;.</extracomment>
        <translation>
            <numerusform>%n satellite updated: %1 updated, %2 added, %3 removed (%4).</numerusform>
            <numerusform>%n satellites updated: %1 updated, %2 added, %3 removed (%4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added</source>
        <translation>
            <numerusform>%n program added</numerusform>
            <numerusform>%n programs added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs removed</source>
        <translation>
            <numerusform>%n program removed</numerusform>
            <numerusform>%n programs removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs changed</source>
        <translation>
            <numerusform>%n program changed</numerusform>
            <numerusform>%n programs changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries moved</source>
        <translation>
            <numerusform>%n list entry moved</numerusform>
            <numerusform>%n list entries moved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites added</source>
        <translation>
            <numerusform>%n satellite added</numerusform>
            <numerusform>%n satellites added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites removed</source>
        <translation>
            <numerusform>%n satellite removed</numerusform>
            <numerusform>%n satellites removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites changed</source>
        <translation>
            <numerusform>%n satellite changed</numerusform>
            <numerusform>%n satellites changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders added</source>
        <translation>
            <numerusform>%n transponder added</numerusform>
            <numerusform>%n transponders added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders removed</source>
        <translation>
            <numerusform>%n transponder removed</numerusform>
            <numerusform>%n transponders removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders changed</source>
        <translation>
            <numerusform>%n transponder changed</numerusform>
            <numerusform>%n transponders changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries added</source>
        <translation>
            <numerusform>%n list entry added</numerusform>
            <numerusform>%n list entries added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries removed</source>
        <translation>
            <numerusform>%n list entry removed</numerusform>
            <numerusform>%n list entries removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists added</source>
        <translation>
            <numerusform>%n list added</numerusform>
            <numerusform>%n lists added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists removed</source>
        <translation>
            <numerusform>%n list removed</numerusform>
            <numerusform>%n lists removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace refused: no name was changed, as %n of them cannot take the replacement:</source>
        <translation>
            <numerusform>Replace refused: no name was changed, as %n of them cannot take the replacement:</numerusform>
            <numerusform>Replace refused: no name was changed, as %n of them cannot take the replacement:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import CSV refused: nothing was changed. The file has these problems (%n):</source>
        <translation>
            <numerusform>Import CSV refused: nothing was changed. The file has this problem (%n):</numerusform>
            <numerusform>Import CSV refused: nothing was changed. The file has these problems (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names will change</source>
        <translation>
            <numerusform>%n name will change</numerusform>
            <numerusform>%n names will change</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonvik::DuplicatesDialog</name>
    <message numerus="yes">
        <source>Set %1: %n programs</source>
        <translation>
            <numerusform>Set %1: %n program</numerusform>
            <numerusform>Set %1: %n programs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets of duplicate programs. The ticked programs (%1) are deleted; by default every program of a set but its first.</source>
        <translation>
            <numerusform>%n set of duplicate programs. The ticked programs (%1) are deleted; by default every program of a set but its first.</numerusform>
            <numerusform>%n sets of duplicate programs. The ticked programs (%1) are deleted; by default every program of a set but its first.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonvik::EditProgramsDialog</name>
    <message numerus="yes">
        <source>The changes go into the %n selected programs.</source>
        <translation>
            <numerusform>The changes go into the selected program.</numerusform>
            <numerusform>The changes go into the %n selected programs.</numerusform>
        </translation>
    </message>
</context>
</TS>
